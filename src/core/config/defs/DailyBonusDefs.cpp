/*
 * Reads the daily gifts from XML into a list, where the position of a "tier" element decides its
 * day.
 */
#include "core/config/defs/DailyBonusDefs.h"

#include "core/config/defs/DefsXml.h"
#include "core/utils/EnumUtils.h"
#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;
namespace DefsXml = Defs::DefsXml;

DailyBonusInfo& DailyBonusInfo::Load(pugi::xml_node node) {
    // A missing name is read as an empty string and goes through the same enum parse, so the Day_0
    // set in the class is not used as a fallback.
    BonusTierName = Ostrel::Utils::EnumUtils::FromStringIgnoreCase<DailyBonusTierName>(XmlUtils::GetAttrValue(node, "name", ""));
    BaseReward = RewardsPackInfo::FromNode(DefsXml::RequireChild(node, "base_reward", "DailyBonusInfo"));
    return *this;
}

DailyBonusInfo DailyBonusInfo::FromNode(pugi::xml_node node) {
    DailyBonusInfo info;
    info.Load(node);
    return info;
}

DailyBonusDefs& DailyBonusDefs::Load(pugi::xml_node node) {
    // The section is checked first, so that its absence is reported instead of being read as an
    // empty list.
    DefsXml::RequireElement(node, "daily_bonus", "DailyBonusDefs");
    _tiers = XmlUtils::LoadNodeRawList(node, "tier", [](pugi::xml_node child) { return DailyBonusInfo::FromNode(child); });
    return *this;
}

DailyBonusDefs DailyBonusDefs::FromNode(pugi::xml_node node) {
    DailyBonusDefs defs;
    defs.Load(node);
    return defs;
}

} // namespace Quarvel::Core::State
