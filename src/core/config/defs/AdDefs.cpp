/*
 * Loads the rewarded-ad limits from XML into a map keyed by ad type, which GetAdInfoByType then
 * searches.
 */
#include "core/config/defs/AdDefs.h"

#include "core/config/defs/DefsException.h"
#include "core/utils/XmlUtils.h"

#include <fmt/format.h>

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

// The cooldown comes from a child element, the other two values from attributes.
AdInfo& AdInfo::Load(pugi::xml_node node) {
    Type = XmlUtils::GetAttrValue(node, "name", Type);
    Amount = XmlUtils::GetAttrValue(node, "amount", Amount);
    Cooldown = XmlUtils::LoadFromXPath(node, "cooldown", Cooldown);
    return *this;
}

AdDefs& AdDefs::Load(pugi::xml_node node) {
    _adInfoDict = XmlUtils::LoadNodeEnumDict<AdTypes>(node, "ad_types", "ad", [](const std::string&) { return AdInfo{}; });
    return *this;
}

// The reference points into the map, so it must not be kept across another Load.
const AdInfo& AdDefs::GetAdInfoByType(AdTypes type) const {
    if (const AdInfo* info = _adInfoDict.Find(type)) return *info;
    throw Defs::DefsException(fmt::format("cant find ad info by type {0}", Utils::EnumTraits<AdTypes>::ToString(type)));
}

} // namespace Quarvel::Core::State
