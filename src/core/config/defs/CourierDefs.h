#pragma once

#include <pugixml.hpp>

#include <cstdint>

namespace Quarvel::Core::Defs {

// The motorbike courier that carries food and dishes.
class FoodCourierInfo {
public:
    // 0 or less: no limit.
    std::int32_t MaxTasks = -1;
    std::int32_t BagSlots = 1;
    float BringPenaltySec = 1.0F;
    float CollectPenaltySec = 1.0F;

    FoodCourierInfo& Load(pugi::xml_node node);
};

// The truck that brings cargo from the cargo station to the serviced food stations.
class CargoCourierInfo {
public:
    float Speed = 0.0F;
    float BringSec = 0.0F;
    float CollectSec = 0.0F;

    CargoCourierInfo& Load(pugi::xml_node node);
};

// Section "couriers".
class CourierDefs {
public:
    FoodCourierInfo FoodCourier;
    CargoCourierInfo CargoCourier;

    CourierDefs& Load(pugi::xml_node node);
};

} // namespace Quarvel::Core::Defs
