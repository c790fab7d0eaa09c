/*
 * Reads single rewards and packs of them from XML. FromNode checks the node and then fills a fresh
 * object through Load, and a pack's Load builds each child through RewardInfo::FromNode.
 */
#include "meta/RewardInfo.h"

#include "core/utils/EnumUtils.h"
#include "core/utils/XmlUtils.h"
#include "meta/RewardsPackInfo.h"

#include <string>

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

RewardInfo& RewardInfo::Load(pugi::xml_node node) {
    const std::string type = XmlUtils::GetAttrValue<std::string>(node, "type", "");
    // Converted before the count is read, so when the type throws, both fields keep their earlier
    // values.
    RewardType = Ostrel::Utils::EnumUtils::FromStringIgnoreCase<Core::State::RewardType>(type);
    RewardCount = XmlUtils::GetAttrValue<std::int32_t>(node, "count", 0);
    return *this;
}

RewardInfo RewardInfo::FromNode(pugi::xml_node node) {
    XmlUtils::RequireNode(node);
    RewardInfo info;
    info.Load(node);
    return info;
}

RewardsPackInfo& RewardsPackInfo::Load(pugi::xml_node node) {
    // Assigns the whole list, so loading again replaces the earlier rewards instead of adding to
    // them.
    _rewards = XmlUtils::LoadNodeRawList(node, "reward", [](pugi::xml_node child) { return RewardInfo::FromNode(child); });
    return *this;
}

RewardsPackInfo RewardsPackInfo::FromNode(pugi::xml_node node) {
    XmlUtils::RequireNode(node);
    RewardsPackInfo pack;
    pack.Load(node);
    return pack;
}

} // namespace Quarvel::Core::State
