/*
 * Pays the chest of the current level once and remembers its key in the saved state. The key is
 * the level index as text; it finds the reward in the table copied by Init and marks the chest as
 * collected. Init therefore has to run before a chest can be found, and GainReward relies on the
 * same key for its lookup, its repeat check and its record.
 */
#include "meta/rewards/ChapterChestController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "meta/ProgressController.h"
#include "meta/RewardsController.h"

#include <algorithm>

namespace Quarvel::Core::State {

std::string ChapterChestController::CurrentKey() {
    const auto* progress = ProgressController::Instance();
    // Without a progress controller the key is "0", the same as for level index 0; index 12 gives
    // "12".
    return std::to_string(progress ? progress->GetCurrentLevelIndex() : 0);
}

const ProgressReward& ChapterChestController::GetRewardInfoByLevelId(const std::string& text) const {
    const auto* found = _rewardInfo.RewardsDict().Find(text);
    if (!found) throw Utils::ArgumentException("cant find reward info by levelID:" + text);
    return *found;
}

const ProgressReward& ChapterChestController::GetCurrentReward() const { return GetRewardInfoByLevelId(CurrentKey()); }

bool ChapterChestController::HasActiveReward() const {
    const auto key = CurrentKey();
    // Searches the table directly because GetRewardInfoByLevelId throws on a level without a
    // chest, which is an ordinary answer here.
    return _rewardInfo.RewardsDict().Find(key) != nullptr && !RewardIsGained(key);
}

bool ChapterChestController::RewardIsGained(const std::string& text) const {
    const auto& collected = state.CollectedRewardsByLevel;
    return std::find(collected.begin(), collected.end(), text) != collected.end();
}

bool ChapterChestController::GainReward() {
    const auto key = CurrentKey();
    // Looked up before anything changes, so the exception for a level without a chest leaves the
    // state untouched.
    const auto& reward = GetRewardInfoByLevelId(key);
    // A chest is paid once, however often its window or a caller asks.
    if (RewardIsGained(key)) {
        Engine::Log::Warning("ChapterChestController.GainReward() the chest of level " + key + " was collected already");
        return false;
    }
    // Recorded ahead of the payout, so a repeated call made while the rewards are being applied
    // already finds the chest collected.
    state.CollectedRewardsByLevel.push_back(key);
    auto group = Owner.BeginUnsaveGroup();
    if (auto* rewards = RewardsController::Instance()) {
        rewards->ApplyRewards(reward.Rewards(), "present");
    } else {
        Engine::Log::Error("ChapterChestController.GainReward() no rewards controller: the chest is not applied");
    }
    return true;
}

void ChapterChestController::Init() {
    if (const auto* defs = DefsController::Instance()) _rewardInfo = defs->DefsHolder().ProgressRewardInfo;
}

void ChapterChestController::Load(const pugi::xml_node& node) { state.Load(node); }

void ChapterChestController::Save(pugi::xml_node& element) { state.Save(element); }

} // namespace Quarvel::Core::State
