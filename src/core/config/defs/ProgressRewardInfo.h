#pragma once

#include "core/utils/OrderedMap.h"
#include "meta/RewardInfo.h"

#include <pugixml.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Core::State {

// The chest of one level: the 0-based level index as decimal text and its rewards.
class ProgressReward {
public:
    std::string LevelId;
    const std::vector<RewardInfo>& Rewards() const { return *_rewards; }

    ProgressReward() = default;
    // An entry that shares the rewards of `source` under another level index.
    ProgressReward(std::string levelId, const ProgressReward& source) : LevelId(std::move(levelId)), _rewards(source._rewards) {}

    ProgressReward& Load(pugi::xml_node node);

private:
    std::shared_ptr<const std::vector<RewardInfo>> _rewards = std::make_shared<const std::vector<RewardInfo>>();
};

// Section "progress_rewards": the chapter chests by level index, in the text's order, stretched
// so that five source chests repeat every 20 levels.
class ProgressRewardInfo {
public:
    static constexpr std::array<int, 5> RepeatedSourceIds{36, 39, 43, 47, 50};
    static constexpr int RepeatPeriod = 20;
    static constexpr int RepeatCount = 19;

    const Utils::OrderedMap<std::string, ProgressReward>& RewardsDict() const { return _rewardsDict; }

    // A missing source id throws DefsException "cant find reward by id <id>"; a text that defines
    // one of the added ids the duplicate-key error.
    ProgressRewardInfo& Load(pugi::xml_node node);

private:
    Utils::OrderedMap<std::string, ProgressReward> _rewardsDict;
};

} // namespace Quarvel::Core::State
