/*
 * Reads the booster entries from XML into a list, replacing the previous list on each Load.
 */
#include "core/config/defs/BoostersDefs.h"

#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

BoosterInfo& BoosterInfo::Load(pugi::xml_node node) {
    Name = XmlUtils::GetAttrValue(node, "name", Name);
    StartCount = XmlUtils::GetAttrValue(node, "start_count", StartCount);
    PriceCryst = XmlUtils::GetAttrValue(node, "price_cryst", PriceCryst);
    PackAmount = XmlUtils::GetAttrValue(node, "pack_amount", PackAmount);
    return *this;
}

BoostersDefs& BoostersDefs::Load(pugi::xml_node node) {
    // Each entry starts from a fresh BoosterInfo, whose member values serve as the defaults, so a
    // booster without "pack_amount" sells 5 per pack.
    _boosteres = XmlUtils::LoadNodeList(node, "booster", [](int) { return BoosterInfo{}; });
    return *this;
}

BoostersDefs BoostersDefs::FromNode(pugi::xml_node node) {
    BoostersDefs defs;
    defs.Load(node);
    return defs;
}

} // namespace Quarvel::Core::State
