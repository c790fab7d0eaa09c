#pragma once

#include "core/utils/OrderedMap.h"
#include "game/CargoType.h"
#include "game/FoodType.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>

namespace Quarvel::Core::Defs {

// One food station: cooking, packing and its service by cargo.
class FoodStationInfo {
public:
    Game::FoodType FoodType = Game::FoodType::NONE;
    float BaseCookSec = 0.0F;
    float BasePackingSec = 0.0F;
    // None: the station never needs service.
    std::optional<Game::CargoType> ServiceType;
    float ServiceSec = 0.0F;
    std::int32_t SemisCount = 1;
    bool ArriveToCook = false;
    bool InitiallyServed = true;
    bool InitiallyReady = true;

    static FoodStationInfo FromNode(pugi::xml_node node);
    // A missing or unreadable attribute keeps the field's value.
    FoodStationInfo& Load(pugi::xml_node node);
};

class CargoStationInfo {
public:
    Game::CargoType CargoType = Game::CargoType::NONE;

    CargoStationInfo& Load(pugi::xml_node node);
};

class GarbageStationInfo {
public:
    Game::FoodType GarbageType = Game::FoodType::RECYCLE;
    float BasePackingSec = 0.0F;
    // A courier unloads every dirty dish it carries in one visit instead of one per visit.
    bool BringAllAtOnce = false;

    GarbageStationInfo& Load(pugi::xml_node node);
};

// Section "stations".
class StationsDefs {
public:
    // At most one station per food type.
    const Utils::OrderedMap<Game::FoodType, FoodStationInfo>& FoodStations() const { return _foodStations; }
    CargoStationInfo CargoStation;
    GarbageStationInfo GarbageStation;

    // Two food stations of one food type: the duplicate-key error.
    StationsDefs& Load(pugi::xml_node node);

private:
    Utils::OrderedMap<Game::FoodType, FoodStationInfo> _foodStations;
};

} // namespace Quarvel::Core::Defs
