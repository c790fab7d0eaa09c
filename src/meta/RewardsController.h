#pragma once

#include "core/StateController.h"
#include "core/config/defs/RewardData.h"
#include "meta/LockId.h"
#include "meta/RewardInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Core::State {

// State controller "rewards": turns rewards into changes of the balance, lives and boosters,
// with a source for analytics. Keeps nothing (its element stays empty).
class RewardsController final : public StateController<RewardsController> {
public:
    explicit RewardsController(GameState& owner) : StateController<RewardsController>(owner) {}

    // A kind that is no member throws "ApplyReward RewardType.{0}".
    void ApplyReward(const RewardInfo& reward, const std::string& source);
    // In order, with one save at the end (also for an empty list or when one throws).
    void ApplyRewards(const std::vector<RewardInfo>& rewards, const std::string& source);
    // A purchase's rewards in the dictionary's order, each saving by itself.
    void ApplyRewards(const ItemsDictionary& items, const std::string& source);

    // The same list with each reward whose feature is still locked replaced by `replacement`.
    static std::vector<RewardInfo> ReplaceLockedRewards(const std::vector<RewardInfo>& rewards, const RewardInfo& replacement);
    // The feature a reward needs; none for lives and currency.
    static std::optional<LockId> LockOf(RewardType type);
    static std::string GetTooltipTerm(RewardType type);
    static std::string GetFormattedCountString(RewardType type, std::int32_t count);
};

} // namespace Quarvel::Core::State
