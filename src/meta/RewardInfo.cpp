#include "meta/RewardInfo.h"

#include "core/utils/EnumTraits.h"
#include "core/utils/Exceptions.h"
#include "core/utils/XmlUtils.h"
#include "meta/RewardsPackInfo.h"

#include <string>

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

namespace {

// A member name in any letter case, or a number; anything else is a conversion error.
template <typename E>
E FromStringIgnoreCase(const std::string& text) {
    if (auto parsed = Utils::EnumTraits<E>::TryParse(text)) return *parsed;
    throw Utils::InvalidCastException("Cannot convert to " + std::string(Utils::EnumTraits<E>::FullName()) +
                                      " from string '" + text + "'");
}

} // namespace

RewardInfo& RewardInfo::Load(pugi::xml_node node) {
    RewardType = FromStringIgnoreCase<Core::State::RewardType>(XmlUtils::GetAttrValue<std::string>(node, "type", ""));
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
