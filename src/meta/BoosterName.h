#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Boosters; Sale and Drone are instant, the others are activated before a level.
enum class BoosterName : std::int32_t {
    None = 0,
    SuperStaff = 1,
    DoubleIncome = 2,
    SuperStation = 3,
    Sale = 5,
    Drone = 6,
};

QUARVEL_ENUM_NAMES(BoosterName, "Quarvel.Core.State.BoosterName", None, SuperStaff, DoubleIncome, SuperStation, Sale, Drone)

} // namespace Quarvel::Core::State
