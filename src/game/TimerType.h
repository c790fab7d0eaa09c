#pragma once

#include <cstdint>

namespace Quarvel::Game {

// A client's timer band.
enum class TimerType : std::int32_t {
    FAST = 0,
    MEDIUM = 1,
    SLOW = 2,
};

} // namespace Quarvel::Game
