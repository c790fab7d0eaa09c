/*
 * Numbers five daily-bonus tiers from 0 to 4 and lists the same members for the name macro; a new
 * tier belongs in both.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Daily-bonus tiers.
enum class DailyBonusTierName : std::int32_t {
    Day_0 = 0,
    Day_1 = 1,
    Day_2 = 2,
    Day_3 = 3,
    Day_4 = 4,
};

QUARVEL_ENUM_NAMES(DailyBonusTierName, "Quarvel.Core.State.DailyBonusTierName", Day_0, Day_1, Day_2, Day_3, Day_4)

} // namespace Quarvel::Core::State
