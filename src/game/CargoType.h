#pragma once

#include <cstdint>

namespace Quarvel::Game {

// Cargo kinds; a food station whose service type equals a cargo station's cargo is serviced from it.
enum class CargoType : std::int32_t {
    NONE = 0,
    BOX = 4,
};

} // namespace Quarvel::Game
