/*
 * Reads the tuning of the two courier kinds from the "food_courier" and "cargo_courier" children
 * of one section, each kind loading its own attributes.
 */
#include "core/config/defs/CourierDefs.h"

#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::Defs {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

// Each field passes its present value as the default, so on a new object an absent "max_tasks"
// leaves -1, which means no limit.
FoodCourierInfo& FoodCourierInfo::Load(pugi::xml_node node) {
    MaxTasks = XmlUtils::GetAttrValue(node, "max_tasks", MaxTasks);
    BagSlots = XmlUtils::GetAttrValue(node, "bag_slots", BagSlots);
    BringPenaltySec = XmlUtils::GetAttrValue(node, "bring_penalty_sec", BringPenaltySec);
    CollectPenaltySec = XmlUtils::GetAttrValue(node, "collect_penalty_sec", CollectPenaltySec);
    return *this;
}

CargoCourierInfo& CargoCourierInfo::Load(pugi::xml_node node) {
    Speed = XmlUtils::GetAttrValue(node, "speed", Speed);
    BringSec = XmlUtils::GetAttrValue(node, "bring_sec", BringSec);
    CollectSec = XmlUtils::GetAttrValue(node, "collect_sec", CollectSec);
    return *this;
}

CourierDefs& CourierDefs::Load(pugi::xml_node node) {
    FoodCourier = XmlUtils::LoadFromXPath(node, "food_courier", FoodCourier);
    CargoCourier = XmlUtils::LoadFromXPath(node, "cargo_courier", CargoCourier);
    return *this;
}

} // namespace Quarvel::Core::Defs
