#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Game {

// Where a station is in its cycle.
enum class StationStatus : std::int32_t {
    NONE = 0,
    WAIT_SERVICE = 1, // a food station out of semis, waiting for the truck's cargo
    SERVICE = 2,      // being refilled
    WAIT_CLICK = 3,   // the cargo station waits for the player to send the truck
    WAIT_TARGET = 4,  // the cargo station waits for the player to pick a food station
    WAIT_ARRIVE = 5,  // waiting for a courier (to cook on arrival, or the truck's return)
    PROCESS = 6,      // cooking or recycling
    READY = 7,
};

QUARVEL_ENUM_NAMES(StationStatus, "Quarvel.Game.StationStatus", NONE, WAIT_SERVICE, SERVICE, WAIT_CLICK, WAIT_TARGET, WAIT_ARRIVE, PROCESS, READY)

} // namespace Quarvel::Game
