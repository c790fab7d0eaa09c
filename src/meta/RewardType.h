#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Reward kinds; the count of a LIVE_MIN or Auto* reward is minutes of an unlimited period.
enum class RewardType : std::int32_t {
    LIVE_MIN = 0,
    HARD_CURRENCY = 1,
    SuperStaff = 2,
    DoubleIncome = 3,
    SuperStation = 4,
    Sale = 5,
    Coin = 6,
    AutoSuperStaff = 7,
    AutoDoubleIncome = 8,
    AutoSuperStation = 9,
    Drone = 10,
};

QUARVEL_ENUM_NAMES(RewardType, "Quarvel.Core.State.RewardType", LIVE_MIN, HARD_CURRENCY, SuperStaff, DoubleIncome, SuperStation, Sale, Coin,
                   AutoSuperStaff, AutoDoubleIncome, AutoSuperStation, Drone)

} // namespace Quarvel::Core::State
