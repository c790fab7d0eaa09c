#pragma once

#include "core/StateController.h"
#include "core/config/defs/DailyBonusDefs.h"
#include "core/persistence/EconomyStates.h"
#include "engine/Routine.h"

#include <optional>

namespace Quarvel::Core::State {

// State controller "daily_bonus": one gift per calendar day of the device, climbing a ladder of
// tiers on consecutive days; a missed day starts the ladder again.
class DailyBonusController final : public StateController<DailyBonusController> {
public:
    using DateTime = Utils::DateTime;

    explicit DailyBonusController(GameState& owner) : StateController<DailyBonusController>(owner) {}

    // The tier of the gift due: 0 after a missed day, limited to the defined tiers.
    std::int32_t RewardBonusTier() const;
    bool IsBonusAvailable() const;
    bool IsLocked() const;
    // The player is on the level where the feature opens.
    bool IsFirstShown() const;
    // Grants today's gift. Nothing (and no change) when today's gift was taken already or no
    // tier is defined.
    std::optional<DailyBonusInfo> GainBonus();
    // The lobby step: queues the daily bonus window and waits for it; false when no gift is due.
    bool TryGetActivity(Engine::Routine& activity);
    DateTime NotificationTime() const;
    // Debugging: the next gift comes `seconds` earlier.
    void OnPlusTime(int seconds);

    const DailyBonus::State& Record() const { return state; }

    void Update() override;
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

private:
    bool Missed() const;
    const std::vector<DailyBonusInfo>& Tiers() const;

    DailyBonus::State state;
    bool _readySent = false;
};

} // namespace Quarvel::Core::State
