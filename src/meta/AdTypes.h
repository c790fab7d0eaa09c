/*
 * Fixes the number of each ad kind and lists the same kinds for their names; a new kind belongs in
 * both places.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Kinds of rewarded ads.
enum class AdTypes : std::int32_t {
    NONE = 0,
    RESTORE_LIVE = 1,
    DELIVERY_BOOST = 2,
    DOUBLING_POINTS = 3,
    TELEVISOR = 4,
};

QUARVEL_ENUM_NAMES(AdTypes, "Quarvel.Core.State.AdTypes", NONE, RESTORE_LIVE, DELIVERY_BOOST, DOUBLING_POINTS, TELEVISOR)

} // namespace Quarvel::Core::State
