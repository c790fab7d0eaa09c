/*
 * Loads the chest rewards by level index, then adds 19 later copies of each of the five source
 * chests. A copy shares the reward list of its source, which works because the list is const. The
 * table is built in a local and moved in last, so a failed load keeps the previous one.
 */
#include "core/config/defs/ProgressRewardInfo.h"

#include "core/config/defs/DefsException.h"
#include "core/config/defs/DefsXml.h"
#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

ProgressReward& ProgressReward::Load(pugi::xml_node node) {
    LevelId = XmlUtils::GetNotEmptyStringAttr(node, "id");
    _rewards = std::make_shared<const std::vector<RewardInfo>>(
        XmlUtils::LoadNodeRawList(node, "reward", [](pugi::xml_node child) { return RewardInfo::FromNode(child); }));
    return *this;
}

ProgressRewardInfo& ProgressRewardInfo::Load(pugi::xml_node node) {
    auto dict = XmlUtils::LoadNodeDict(node, "progress_reward", [](const std::string&) { return ProgressReward{}; });
    for (int k = 1; k <= RepeatCount; ++k) {
        for (int sourceId : RepeatedSourceIds) {
            const std::string sourceKey = std::to_string(sourceId);
            const ProgressReward* source = dict.Find(sourceKey);
            if (source == nullptr) throw Defs::DefsException("cant find reward by id " + sourceKey);
            // Source 36 becomes 56 for k = 1 and 416 for k = 19. The sources lie less than 20
            // apart, so added ids cannot collide with each other.
            const std::string key = std::to_string(RepeatPeriod * k + sourceId);
            ProgressReward copy(key, *source);
            Defs::DefsXml::AddUnique(dict, key, std::move(copy), key);
        }
    }
    _rewardsDict = std::move(dict);
    return *this;
}

} // namespace Quarvel::Core::State
