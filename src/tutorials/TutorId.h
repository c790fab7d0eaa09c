/*
 * Gives each tutorial a fixed number and a name, and registers the names for conversion to text.
 * Because saved records are keyed by name, renaming a member cuts it off from existing saves.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Tutorials {

// Tutorials; the member names are the ids of the saved tutorial records.
enum class TutorId : std::int32_t {
    Invalid = 0,
    FirstLevel = 1,
    FirstUpgrade = 2,
    RecycleLevel = 3,
    // The numbers 5 and 6 are not assigned; the values are explicit, so the gap does not shift
    // later members.
    CourierBagLevel = 4,
    HotdogAfterLevel = 7,
    HotdogUpgrade = 8,
    Emoji = 9,
    CompleteAllOrders = 10,
    NoTrash = 11,
    FullyOrder = 12,
    Likes = 13,
    SuperStaff = 14,
    DoubleIncome = 15,
    SuperStation = 16,
    Sale = 17,
    PresentSuperStaff = 18,
    PresentDoubleIncome = 19,
    PresentSuperStation = 20,
    EmojiReward = 21,
    HotdogLevel = 22,
    LikesReward = 23,
    Drone = 24,
};

// A new member has to be added to this list as well as to the enum, or its name is not known to
// the conversion.
QUARVEL_ENUM_NAMES(TutorId, "Quarvel.Tutorials.TutorId", Invalid, FirstLevel, FirstUpgrade, RecycleLevel, CourierBagLevel, HotdogAfterLevel,
                   HotdogUpgrade, Emoji, CompleteAllOrders, NoTrash, FullyOrder, Likes, SuperStaff, DoubleIncome, SuperStation, Sale,
                   PresentSuperStaff, PresentDoubleIncome, PresentSuperStation, EmojiReward, HotdogLevel, LikesReward, Drone)

} // namespace Quarvel::Tutorials
