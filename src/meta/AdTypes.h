#pragma once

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

} // namespace Quarvel::Core::State
