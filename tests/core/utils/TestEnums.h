/*
 * Supplies the enums, with their registered names, that the enum and format tests share.
 */
#pragma once

#include "core/utils/EnumTraits.h"

namespace Quarvel::Tests {

// Values skip 4, which gives tests a number without a name.
enum class Food { NONE = 0, SODA = 1, HOTDOG = 2, FRIES = 3, RECYCLE = 5 };
QUARVEL_ENUM_NAMES(Food, "Quarvel.Tests.Food", NONE, SODA, HOTDOG, FRIES, RECYCLE)

enum class Tier { Day_1 = 1, Day_2 = 2, Day_3 = 3 };
QUARVEL_ENUM_NAMES(Tier, "Quarvel.Tests.Tier", Day_1, Day_2, Day_3)

struct Holder {
    enum class State { Hidden, Shown };
    QUARVEL_NESTED_ENUM_NAMES(State, "Quarvel.Tests.Holder+State", Hidden, Shown)
};

} // namespace Quarvel::Tests
