#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Game {

// A client's timer band.
enum class TimerType : std::int32_t {
    FAST = 0,
    MEDIUM = 1,
    SLOW = 2,
};

QUARVEL_ENUM_NAMES(TimerType, "Quarvel.Game.TimerType", FAST, MEDIUM, SLOW)

} // namespace Quarvel::Game
