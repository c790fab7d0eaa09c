#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Meta {

// The upgrades of the city; an upgrade's id (its shop item key) is the member's name.
enum class UpgradeType : std::int32_t {
    Recycling = 0,
    FriesReward = 1,
    HotdogStation = 2,
    SodaReward = 3,
    ScooterImprovement = 5,
    HotdogReward = 6,
    SodaStation = 7,
    CallCenter = 8,
};

QUARVEL_ENUM_NAMES(UpgradeType, "Quarvel.Meta.UpgradeType", Recycling, FriesReward, HotdogStation, SodaReward, ScooterImprovement, HotdogReward,
                   SodaStation, CallCenter)

} // namespace Quarvel::Meta
