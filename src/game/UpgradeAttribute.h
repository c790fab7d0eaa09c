#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Game {

// The upgradeable attributes of an upgrade item; UpgradeShop exposes it as UpgradeShop::Attribute.
enum class UpgradeAttribute : std::int32_t {
    None = 0,
    CoinsIncome = 1,
    CoinsIncomeIn = 2,
    CoinsIncomeOut = 3,
    OperationTime = 4,
    ProductionTime = 5,
    PatienceBonus = 6,
    MaxSpeed = 8,
    Slots = 9,
};

QUARVEL_ENUM_NAMES(UpgradeAttribute, "Quarvel.Game.UpgradeAttribute", None, CoinsIncome, CoinsIncomeIn, CoinsIncomeOut, OperationTime, ProductionTime,
                   PatienceBonus, MaxSpeed, Slots)

} // namespace Quarvel::Game
