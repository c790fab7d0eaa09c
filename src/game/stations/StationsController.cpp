/*
 * Keeps the level's stations as plain pointers it does not own and turns their taps into courier
 * tasks. Registering a station hooks its click signal, so the station has to be unregistered
 * before it is destroyed. Current values follow one path: a food maps to an optional upgrade type,
 * the upgrade or a fixed fallback gives the number, and for cook and recycle times a booster
 * scales it. The shown tier held by UpgradeValues links the activity checks to AnimateAllUpgrades,
 * which raises it. Level, couriers and boosters are asked for through StationsSeams at the moment
 * of use.
 */
#include "game/stations/StationsController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/Exceptions.h"
#include "game/stations/IStation.h"
#include "game/stations/StationsSeams.h"
#include "meta/upgrades/UpgradeValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Quarvel::Game {

using Core::State::BoosterName;
using Meta::UpgradeValues;
using Attribute = UpgradeAttribute;

// Reward upgrades are absent, so even their first tier goes through the value animation in
// TryAnimate. A further food whose station should appear needs an entry here as well as in
// GetUpgradeTypeForCookSec, which the will-appear check reads.
const std::set<StationsController::UpgradeType> StationsController::StationAppearingUpgradeTypes = {
    UpgradeType::SodaStation, UpgradeType::HotdogStation, UpgradeType::Recycling};

StationsController& StationsController::Current() {
    auto* controller = Instance();
    if (!controller) throw Core::Utils::InvalidOperationException("StationsController. Instance is not created");
    return *controller;
}

// Definitions passed to the constructor win over the shared ones. The result is a reference into
// whichever holder was picked, not a copy.
const Core::Defs::StationsDefs& StationsController::Defs() const {
    if (_defs) return *_defs;
    auto* defs = Core::DefsController::Instance();
    if (!defs) throw Core::Utils::InvalidOperationException("StationsController: no definitions are loaded");
    return defs->DefsHolder().StationsDefs;
}

// Duplicates are detected by pointer, not by food, so two different stations serving the same food
// can both be registered.
void StationsController::RegisterFoodStation(IFoodStation* station) {
    if (!station || std::find(foodStations.begin(), foodStations.end(), station) != foodStations.end())
        throw Core::Utils::InvalidOperationException("");
    foodStations.push_back(station);
    station->OnClick().Add({this, &StationsController::FoodStation_OnClick});
}

// The slot must be empty: even registering the same station again throws until UnregisterStation
// or Reset has cleared it.
void StationsController::RegisterCargoStation(ICargoStation* station) {
    if (!station || _cargoStation) throw Core::Utils::InvalidOperationException("");
    _cargoStation = station;
    station->OnClick().Add({this, &StationsController::CargoStation_OnClick});
}

void StationsController::RegisterGarbageStation(IGarbageStation* station) {
    if (!station || _garbageStation) throw Core::Utils::InvalidOperationException("");
    _garbageStation = station;
    station->OnClick().Add({this, &StationsController::GarbageStation_OnClick});
}

// IStation is a virtual base, so reaching IFoodStation takes a dynamic_cast, while the single
// stations are compared after an upcast to IStation. A null or unregistered station matches no
// branch and changes nothing. Remove gets the same object and method pair that was given to Add.
void StationsController::UnregisterStation(IStation* station) {
    if (auto* food = dynamic_cast<IFoodStation*>(station)) {
        const auto found = std::find(foodStations.begin(), foodStations.end(), food);
        if (found != foodStations.end()) {
            food->OnClick().Remove({this, &StationsController::FoodStation_OnClick});
            foodStations.erase(found);
        }
    }
    if (_cargoStation && station == static_cast<IStation*>(_cargoStation)) {
        _cargoStation->OnClick().Remove({this, &StationsController::CargoStation_OnClick});
        _cargoStation = nullptr;
    }
    if (_garbageStation && station == static_cast<IStation*>(_garbageStation)) {
        _garbageStation->OnClick().Remove({this, &StationsController::GarbageStation_OnClick});
        _garbageStation = nullptr;
    }
}

void StationsController::Reset() {
    AController::Reset();
    for (auto* station : foodStations) station->OnClick().Remove({this, &StationsController::FoodStation_OnClick});
    if (_cargoStation) _cargoStation->OnClick().Remove({this, &StationsController::CargoStation_OnClick});
    if (_garbageStation) _garbageStation->OnClick().Remove({this, &StationsController::GarbageStation_OnClick});
    foodStations.clear();
    _cargoStation = nullptr;
    _garbageStation = nullptr;
}

// The earliest registered station wins when several serve the same food; null means that none
// does.
IFoodStation* StationsController::FindStation(FoodType food) const {
    for (auto* station : foodStations)
        if (station->Info().FoodType == food) return station;
    return nullptr;
}

void StationsController::ShowHintOnce(FoodType food) const {
    if (auto* station = FindStation(food)) station->ShowHintOnce();
}

const Core::Defs::FoodStationInfo* StationsController::FindStationInfo(FoodType food) const { return Defs().FoodStations().Find(food); }

const Core::Defs::FoodStationInfo& StationsController::GetStationInfo(FoodType food) const {
    const auto* info = FindStationInfo(food);
    if (!info) throw Core::Utils::ArgumentException(fmt::format("FoodStationInfo {0} not found", Core::Utils::EnumTraits<FoodType>::ToString(food)));
    return *info;
}

const Core::Defs::GarbageStationInfo& StationsController::GetGarbageStationInfo() const { return Defs().GarbageStation; }

const Core::Defs::CargoStationInfo& StationsController::GetCargoStationInfo() const { return Defs().CargoStation; }

// With no level to ask, only the shown tier decides. Foods without a cook upgrade, such as FRIES,
// are active only while the level has an order for them.
bool StationsController::IsFoodStationActive(FoodType food) const {
    const auto* level = StationsSeams::Level();
    if (level && level->HasAnyOrderWithFood(food)) return true;
    const auto upgrade = GetUpgradeTypeForCookSec(food);
    return upgrade && UpgradeValues::GetShownUpgradeTier(*upgrade) >= 0;
}

// For example, with shown tier -1 and tier 0 received but not shown, this is true. Once
// AnimateAllUpgrades has recorded tier 0 as shown it turns false, and IsFoodStationActive is true
// from then on.
bool StationsController::IsFoodStationWillAppear(FoodType food) const {
    const auto upgrade = GetUpgradeTypeForStationAppear(food);
    return upgrade && UpgradeValues::HasNonShownUpgradeTier(*upgrade) && UpgradeValues::GetShownUpgradeTier(*upgrade) < 0;
}

bool StationsController::IsGarbageStationActive() const {
    const auto* level = StationsSeams::Level();
    if (level && level->HasAnyOrderWithDirtyDishes()) return true;
    return UpgradeValues::GetShownUpgradeTier(UpgradeType::Recycling) >= 0;
}

bool StationsController::IsGarbageStationWillAppear() const {
    return UpgradeValues::HasNonShownUpgradeTier(UpgradeType::Recycling) && UpgradeValues::GetShownUpgradeTier(UpgradeType::Recycling) < 0;
}

std::optional<StationsController::UpgradeType> StationsController::GetUpgradeTypeForCookSec(FoodType food) {
    switch (food) {
    case FoodType::SODA:
        return UpgradeType::SodaStation;
    case FoodType::HOTDOG:
        return UpgradeType::HotdogStation;
    default:
        return std::nullopt;
    }
}

std::optional<StationsController::UpgradeType> StationsController::GetUpgradeTypeForReward(FoodType food) {
    switch (food) {
    case FoodType::SODA:
        return UpgradeType::SodaReward;
    case FoodType::HOTDOG:
        return UpgradeType::HotdogReward;
    case FoodType::FRIES:
        return UpgradeType::FriesReward;
    case FoodType::RECYCLE:
        return UpgradeType::Recycling;
    default:
        return std::nullopt;
    }
}

// SODA shares the SodaStation upgrade with its cook time, so both attributes advance on one shown
// tier. Other foods get no type, which GetCurrentSlotsCount turns into a single slot.
std::optional<StationsController::UpgradeType> StationsController::GetUpgradeTypeForSlots(FoodType food) {
    if (food == FoodType::SODA) return UpgradeType::SodaStation;
    return std::nullopt;
}

float StationsController::SuperStationMul() { return StationsSeams::IsBoosterActive(BoosterName::SuperStation) ? 0.5F : 1.0F; }

float StationsController::SuperStaffMul() { return StationsSeams::IsBoosterActive(BoosterName::SuperStaff) ? 0.75F : 1.0F; }

// The station definition is read only for foods without a cook upgrade, and GetStationInfo throws
// if it is absent. The booster factor applies to either source: 6 seconds becomes 6 × 0.5 = 3
// while SuperStation is active.
float StationsController::GetCurrentCookTimeForFood(FoodType food) const {
    const auto upgrade = GetUpgradeTypeForCookSec(food);
    const float seconds = upgrade ? UpgradeValues::GetUpgradableValue<float>(*upgrade, Attribute::ProductionTime) : GetStationInfo(food).BaseCookSec;
    return seconds * SuperStationMul();
}

float StationsController::GetCurrentRecycleTime() const {
    return UpgradeValues::GetUpgradableValue<float>(UpgradeType::Recycling, Attribute::OperationTime) * SuperStationMul();
}

std::int32_t StationsController::GetCurrentSlotsCount(FoodType food) const {
    const auto upgrade = GetUpgradeTypeForSlots(food);
    return upgrade ? UpgradeValues::GetUpgradableValue<std::int32_t>(*upgrade, Attribute::Slots) : 1;
}

// A food with no reward upgrade earns 0 rather than throwing.
std::int32_t StationsController::GetCurrentRewardForFood(FoodType food, TimerType band) const {
    const auto upgrade = GetUpgradeTypeForReward(food);
    if (!upgrade) return 0;
    return RewardConfigUtils::GetValue(UpgradeValues::GetUpgradableValue<RewardConfig>(*upgrade, Attribute::CoinsIncome), band);
}

// RECYCLE is answered from the garbage station's definition before the food lookup, which throws
// for a food it cannot find. No booster scales packing time.
float StationsController::GetCurrentPackingTimeForFood(FoodType food) const {
    if (food == FoodType::RECYCLE) return GetGarbageStationInfo().BasePackingSec;
    return GetStationInfo(food).BasePackingSec;
}

// An active garbage station counts as busy in every status except READY. If it is absent, inactive
// or READY, dishes still in a courier's bag keep the answer true.
bool StationsController::HasNonRecycledGarbage() const {
    if (_garbageStation && _garbageStation->IsActive() && _garbageStation->Status() != StationStatus::READY) return true;
    const auto* couriers = StationsSeams::Couriers();
    return couriers && couriers->CountItemsInBag(FoodType::RECYCLE) >= 1;
}

// Yields at most one routine for an upgrade whose owned tier is ahead of its shown tier. A first
// tier of an appearing upgrade on an active station plays the appearance; other cases compare the
// attribute at the two tiers and animate only a difference. T is the attribute's type in the shop,
// and the values are compared as floats.
template <typename T>
void StationsController::TryAnimate(IStation& station, UpgradeType type, Attribute attribute, std::vector<Engine::Routine>& routines) {
    const std::int32_t owned = UpgradeValues::GetCurUpgradeTier(type);
    const std::int32_t shown = UpgradeValues::GetShownUpgradeTier(type);
    if (owned <= shown) return;
    Engine::Routine routine;
    const bool canAppear = shown < 0 && station.IsActive() && StationAppearingUpgradeTypes.contains(type);
    if (canAppear) {
        routine = station.AnimateAppear();
    } else {
        const float oldValue = UpgradeValues::GetUpgradableShopValue<T>(type, attribute, shown);
        const float newValue = UpgradeValues::GetUpgradableShopValue<T>(type, attribute, owned);
        if (oldValue != newValue && station.IsActive()) routine = station.AnimateUpgrade(attribute, oldValue, newValue);
    }
    // Without a routine the shown tier stays behind, so the same upgrade is tried again on the
    // next call. The tier is recorded when the routine is collected, not when it has finished
    // playing.
    if (!routine.Valid()) return;
    routines.push_back(std::move(routine));
    UpgradeValues::SetUpgradeShownTier(type, owned);
}

std::vector<Engine::Routine> StationsController::AnimateAllUpgrades() {
    std::optional<Core::GameState::UnsaveGroup> group;
    // The group is declared before the work starts, so it stays open across all the shown tier
    // changes below and closes on return.
    if (auto* state = Core::GameState::Instance()) group.emplace(state->BeginUnsaveGroup());
    std::vector<Engine::Routine> routines;
    for (auto* station : foodStations) {
        const FoodType food = station->Info().FoodType;
        // Order matters for SODA, where slots and cook time share one upgrade. If the slots call
        // yields a routine, it raises the shown tier and the cook call finds nothing new. If slots
        // stay at 2 while cook time drops from 8 to 6, the slots call leaves the tier alone and
        // the cook call animates the change.
        if (const auto slots = GetUpgradeTypeForSlots(food)) TryAnimate<std::int32_t>(*station, *slots, Attribute::Slots, routines);
        if (const auto reward = GetUpgradeTypeForReward(food)) TryAnimate<RewardConfig>(*station, *reward, Attribute::CoinsIncome, routines);
        if (const auto cook = GetUpgradeTypeForCookSec(food)) TryAnimate<float>(*station, *cook, Attribute::ProductionTime, routines);
    }
    if (_garbageStation) TryAnimate<float>(*_garbageStation, UpgradeType::Recycling, Attribute::OperationTime, routines);
    if (auto* couriers = StationsSeams::Couriers()) {
        Engine::Routine scooter;
        if (couriers->TryAnimateScooterUpgrade(scooter) && scooter.Valid()) routines.push_back(std::move(scooter));
    }
    return routines;
}

// A station in WAIT_SERVICE is a delivery target, not a place to collect from. Its tap counts only
// while the cargo station is in WAIT_TARGET, and is otherwise ignored. In any other status the tap
// asks for a collect task, and the couriers decide whether to accept it.
void StationsController::FoodStation_OnClick(IFoodStation& station) {
    auto* couriers = StationsSeams::Couriers();
    if (!couriers) return;
    if (station.Status() != StationStatus::WAIT_SERVICE) {
        couriers->TryAddCollectFoodTask(station);
        return;
    }
    if (_cargoStation && _cargoStation->Status() == StationStatus::WAIT_TARGET) {
        _cargoStation->OnTargetSelected();
        couriers->AddBringCargoTask(*_cargoStation, station);
    }
}

// First half of a delivery: this queues the collect task, and a later tap on a food station picks
// the destination in FoodStation_OnClick.
void StationsController::CargoStation_OnClick(ICargoStation& station) {
    if (auto* couriers = StationsSeams::Couriers()) couriers->AddCargoCollectTask(station);
}

void StationsController::GarbageStation_OnClick(IGarbageStation& station) {
    if (auto* couriers = StationsSeams::Couriers()) couriers->TryAddBringGarbageTask(station);
}

} // namespace Quarvel::Game
