#pragma once

#include "core/StateController.h"
#include "core/config/defs/BoostersDefs.h"
#include "core/persistence/EconomyStates.h"
#include "engine/di/Container.h"
#include "meta/BoosterName.h"
#include "meta/MetaGateways.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Quarvel::Events {
struct Lobby_WillStart;
struct Level_DidStart;
struct Level_End;
} // namespace Quarvel::Events

namespace Quarvel::Core::State {

// State controller "boosters": the saved count and unlimited period of every booster, the
// boosters activated for the coming level, free one-use gifts and the spending per level.
class BoostersController final : public StateController<BoostersController>, public IBoostersGateway {
public:
    using Inject = Engine::DI::Inject<GameState&>;
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    static constexpr std::array<BoosterName, 5> AllBoosters{BoosterName::SuperStaff, BoosterName::DoubleIncome, BoosterName::SuperStation,
                                                            BoosterName::Sale, BoosterName::Drone};

    explicit BoostersController(GameState& owner) : StateController<BoostersController>(owner) {}

    void Init() override;
    void Update() override;
    void Reset() override;
    // Unknown booster names are skipped, negative counts load as 0, a negative timer length
    // stops the timer, and unlimited without a running period loads as not unlimited; one
    // warning each.
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

    const BoosterInfo* FindBoosterInfo(BoosterName booster) const;
    // Throws "BoosterInfo {0} not found" for a booster without a definition.
    const BoosterInfo& GetBoosterInfo(BoosterName booster) const;
    std::int32_t GetBoosterCount(BoosterName booster);
    bool IsBoosterUnlimited(BoosterName booster);
    bool IsBoosterActive(BoosterName booster);
    static bool IsBoosterInstant(BoosterName booster);
    // Its feature is open; a booster without a lock always is.
    static bool IsBoosterAvailable(BoosterName booster);

    // n may be negative; the count stays at least 0.
    void AddBooster(BoosterName booster, std::int32_t count, const std::string& source, const std::string& purchaseSource) override;
    void AddFreeBooster(BoosterName booster);
    // Instant boosters have no unlimited period: throws "AddUnlimitedTime BoosterName.{0}".
    void AddUnlimitedTime(BoosterName booster, TimeDelta span);
    void AddUnlimitedTime(BoosterName booster, std::int32_t minutes) override {
        AddUnlimitedTime(booster, TimeDelta::FromMin(static_cast<float>(minutes)));
    }
    bool ActivateBooster(BoosterName booster);
    void DeactivateBooster(BoosterName booster);
    void DeactivateAllBoosters();
    bool TryPrespendBooster(BoosterName booster);
    bool TrySpendBooster(BoosterName booster);
    void SpendActiveBoosters();
    // Lower-case member name -> times spent since the last deactivation, for all five.
    std::map<std::string, std::int32_t> GetActivatedBoostersPerLevel() const;

private:
    BoosterState& GetState(BoosterName booster);
    void Announce(BoosterName booster);
    void OnLobbyWillStart(const Events::Lobby_WillStart& event);
    void OnLevelDidStart(const Events::Level_DidStart& event);
    void OnLevelEnd(const Events::Level_End& event);
    void Unsubscribe();

    Boosters::State state;
    std::set<BoosterName> freeBoosters;
    std::set<BoosterName> activeBoosters;
    std::map<BoosterName, std::int32_t> spentPerLevel;
};

} // namespace Quarvel::Core::State
