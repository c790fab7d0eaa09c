#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Game {

// Cargo kinds; a food station whose service type equals a cargo station's cargo is serviced from it.
enum class CargoType : std::int32_t {
    NONE = 0,
    BOX = 4,
};

QUARVEL_ENUM_NAMES(CargoType, "Quarvel.Game.CargoType", NONE, BOX)

} // namespace Quarvel::Game
