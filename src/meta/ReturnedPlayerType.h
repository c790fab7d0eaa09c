/*
 * Numbers the returning-player kinds from 0 to 6 and registers their names; the values are
 * ordinals, so Day_07 is 3, not 7.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Returning-player kinds by days away.
enum class ReturnedPlayerType : std::int32_t {
    None = 0,
    Day_02 = 1,
    Day_05 = 2,
    Day_07 = 3,
    Day_14 = 4,
    Day_20 = 5,
    Day_30 = 6,
};

QUARVEL_ENUM_NAMES(ReturnedPlayerType, "Quarvel.Core.State.ReturnedPlayerType", None, Day_02, Day_05, Day_07, Day_14, Day_20, Day_30)

} // namespace Quarvel::Core::State
