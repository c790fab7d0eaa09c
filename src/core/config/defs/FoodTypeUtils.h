#pragma once

#include "game/FoodType.h"

#include <string_view>

namespace Quarvel::Game {

struct FoodTypeUtils {
    // A member name in any letter case, or a member's number; otherwise InvalidCastException
    // "Cannot convert type 'FoodType' from food id <text>".
    static FoodType FromString(std::string_view foodType);
};

} // namespace Quarvel::Game
