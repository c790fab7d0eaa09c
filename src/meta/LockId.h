/*
 * Gives lockable features fixed numbers and registers their names, which LocksController uses in
 * its error text.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Features that open with progress.
enum class LockId : std::int32_t {
    Invalid = 0,
    MainMenu = 1,
    // The value 2 is skipped, so a member's position in the list is not its number.
    StartLevelWindow = 3,
    SuperStaff = 4,
    SuperStation = 5,
    DoubleIncome = 6,
    Sale = 7,
    Emoji = 8,
    Likes = 9,
    Ads = 10,
    PlayerReturn = 11,
    DailyBonus = 12,
    ClientsGoal = 13,
    Drone = 14,
    CyclicOfferEntryLevel = 15,
};

// A new member must be added here as well as to the enum.
QUARVEL_ENUM_NAMES(LockId, "Quarvel.Core.State.LockId", Invalid, MainMenu, StartLevelWindow, SuperStaff, SuperStation, DoubleIncome, Sale, Emoji,
                   Likes, Ads, PlayerReturn, DailyBonus, ClientsGoal, Drone, CyclicOfferEntryLevel)

} // namespace Quarvel::Core::State
