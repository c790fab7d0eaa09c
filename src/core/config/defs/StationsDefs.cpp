/*
 * Loads the food stations into a map keyed by food type, then the single cargo station and garbage
 * station. Each attribute is read with the field's current value as the fallback, so the class
 * defaults stand where the XML gives nothing. Every food station element starts from a fresh
 * object, which keeps the values of one station out of the next.
 */
#include "core/config/defs/StationsDefs.h"

#include "core/config/defs/DefsXml.h"
#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::Defs {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

FoodStationInfo FoodStationInfo::FromNode(pugi::xml_node node) {
    FoodStationInfo info;
    info.Load(node);
    return info;
}

FoodStationInfo& FoodStationInfo::Load(pugi::xml_node node) {
    FoodType = XmlUtils::GetAttrValue(node, "food_type", FoodType);
    BaseCookSec = XmlUtils::GetAttrValue(node, "base_cook_sec", BaseCookSec);
    BasePackingSec = XmlUtils::GetAttrValue(node, "base_packing_sec", BasePackingSec);
    ServiceType = XmlUtils::GetAttrValue(node, "service_type", ServiceType);
    ServiceSec = XmlUtils::GetAttrValue(node, "service_sec", ServiceSec);
    SemisCount = XmlUtils::GetAttrValue(node, "semis_count", SemisCount);
    ArriveToCook = XmlUtils::GetAttrValue(node, "arrive_to_cook", ArriveToCook);
    InitiallyServed = XmlUtils::GetAttrValue(node, "initially_served", InitiallyServed);
    InitiallyReady = XmlUtils::GetAttrValue(node, "initially_ready", InitiallyReady);
    return *this;
}

CargoStationInfo& CargoStationInfo::Load(pugi::xml_node node) {
    CargoType = XmlUtils::GetAttrValue(node, "cargo_type", CargoType);
    return *this;
}

GarbageStationInfo& GarbageStationInfo::Load(pugi::xml_node node) {
    GarbageType = XmlUtils::GetAttrValue(node, "garbage_type", GarbageType);
    BasePackingSec = XmlUtils::GetAttrValue(node, "base_packing_sec", BasePackingSec);
    BringAllAtOnce = XmlUtils::GetAttrValue(node, "bring_all_at_once", BringAllAtOnce);
    return *this;
}

StationsDefs& StationsDefs::Load(pugi::xml_node node) {
    const auto stations = XmlUtils::LoadNodeRawList(node, "food_station", [](pugi::xml_node child) { return FoodStationInfo::FromNode(child); });
    // Filled as a local so that a duplicate food type throws before any member has changed.
    Utils::OrderedMap<Game::FoodType, FoodStationInfo> map;
    // Stations without a readable food_type all keep NONE, so two of them also count as
    // duplicates.
    for (const auto& station : stations)
        DefsXml::AddUnique(map, station.FoodType, station, Utils::EnumTraits<Game::FoodType>::ToString(station.FoodType));
    _foodStations = std::move(map);
    // Unlike the food map, which is replaced whole, this station and the garbage station keep
    // their current values when their element is absent.
    CargoStation = XmlUtils::LoadFromXPath(node, "cargo_station", CargoStation);
    GarbageStation = XmlUtils::LoadFromXPath(node, "garbage_station", GarbageStation);
    return *this;
}

} // namespace Quarvel::Core::Defs
