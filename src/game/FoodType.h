#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Game {

// The foods of a level; RECYCLE is the dirty dishes that go to the garbage station.
enum class FoodType : std::int32_t {
    NONE = 0,
    SODA = 1,
    HOTDOG = 2,
    FRIES = 3,
    RECYCLE = 5,
};

QUARVEL_ENUM_NAMES(FoodType, "Quarvel.Game.FoodType", NONE, SODA, HOTDOG, FRIES, RECYCLE)

} // namespace Quarvel::Game
