#pragma once

#include "core/AController.h"
#include "core/config/defs/StationsDefs.h"
#include "engine/Routine.h"
#include "game/FoodType.h"
#include "game/TimerType.h"
#include "game/UpgradeAttribute.h"
#include "meta/upgrades/UpgradeType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Quarvel::Game {

class IStation;
class IFoodStation;
class ICargoStation;
class IGarbageStation;

// Level-scope controller of the map's stations: their registry, the values they read from the
// upgrades and boosters, where a tap on a station sends the couriers, and which stations the
// level shows.
class StationsController final : public Core::AController<StationsController> {
public:
    using UpgradeType = Meta::UpgradeType;

    // The upgrades whose first owned tier makes a station appear on the map.
    static const std::set<UpgradeType> StationAppearingUpgradeTypes;

    // The station definitions of the definitions controller.
    StationsController() = default;
    // Definitions of its own (tests, tools).
    explicit StationsController(Core::Defs::StationsDefs defs) : _defs(std::move(defs)) {}

    // The live controller; the stations of a scene without one are a scene fault and throw.
    static StationsController& Current();

    // A null or twice registered station throws.
    void RegisterFoodStation(IFoodStation* station);
    // A second station throws.
    void RegisterCargoStation(ICargoStation* station);
    void RegisterGarbageStation(IGarbageStation* station);

    // A station whose object goes away leaves the registry (and its tap is unhooked).
    void UnregisterStation(IStation* station);

    const std::vector<IFoodStation*>& FoodStations() const { return foodStations; }
    ICargoStation* CargoStation() const { return _cargoStation; }
    IGarbageStation* GarbageStation() const { return _garbageStation; }

    // Unhooks the taps of every registered station and forgets them.
    void Reset() override;

    IFoodStation* FindStation(FoodType food) const;
    void ShowHintOnce(FoodType food) const;
    const Core::Defs::FoodStationInfo* FindStationInfo(FoodType food) const;
    // Throws "FoodStationInfo {0} not found".
    const Core::Defs::FoodStationInfo& GetStationInfo(FoodType food) const;
    const Core::Defs::GarbageStationInfo& GetGarbageStationInfo() const;
    const Core::Defs::CargoStationInfo& GetCargoStationInfo() const;

    // The level orders the food, or its station has been shown once already.
    bool IsFoodStationActive(FoodType food) const;
    // The station's upgrade was received but not shown yet, and the station never was.
    bool IsFoodStationWillAppear(FoodType food) const;
    bool IsGarbageStationActive() const;
    bool IsGarbageStationWillAppear() const;

    static std::optional<UpgradeType> GetUpgradeTypeForCookSec(FoodType food);
    static std::optional<UpgradeType> GetUpgradeTypeForReward(FoodType food);
    static std::optional<UpgradeType> GetUpgradeTypeForSlots(FoodType food);
    static std::optional<UpgradeType> GetUpgradeTypeForStationAppear(FoodType food) { return GetUpgradeTypeForCookSec(food); }

    float GetCurrentCookTimeForFood(FoodType food) const;
    float GetCurrentRecycleTime() const;
    static float SuperStationMul();
    static float SuperStaffMul();
    std::int32_t GetCurrentSlotsCount(FoodType food) const;
    std::int32_t GetCurrentRewardForFood(FoodType food, TimerType band) const;
    float GetCurrentPackingTimeForFood(FoodType food) const;

    // Dishes still being recycled or carried: the level goes on while there are.
    bool HasNonRecycledGarbage() const;

    // The map's upgrade animations of a level start, each station's newly received tiers once;
    // the shown tiers they take are saved once.
    std::vector<Engine::Routine> AnimateAllUpgrades();

    void FoodStation_OnClick(IFoodStation& station);
    void CargoStation_OnClick(ICargoStation& station);
    void GarbageStation_OnClick(IGarbageStation& station);

private:
    const Core::Defs::StationsDefs& Defs() const;
    // One (station, upgrade, attribute) of AnimateAllUpgrades.
    template <typename T>
    void TryAnimate(IStation& station, UpgradeType type, UpgradeAttribute attribute, std::vector<Engine::Routine>& routines);

    ICargoStation* _cargoStation = nullptr;
    IGarbageStation* _garbageStation = nullptr;
    std::vector<IFoodStation*> foodStations;
    std::optional<Core::Defs::StationsDefs> _defs;
};

} // namespace Quarvel::Game
