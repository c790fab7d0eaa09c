/*
 * Pins the names and numbers of enum members that saved data depends on, together with the lookups
 * between them, so that a renamed or renumbered member fails here.
 */
#include "tutorials/TutorId.h"

#include "meta/BoosterName.h"
#include "meta/LockId.h"

#include <gtest/gtest.h>

namespace {

using Quarvel::Core::Utils::EnumTraits;
using Quarvel::Tutorials::TutorId;

// The saved records are keyed by these names.
TEST(TutorIdTest, MemberNamesAndValuesAreTheSavedOnes) {
    EXPECT_EQ(EnumTraits<TutorId>::Members().size(), 23U);
    EXPECT_EQ(EnumTraits<TutorId>::TryParseExact("HotdogAfterLevel"), TutorId::HotdogAfterLevel);
    EXPECT_EQ(static_cast<int>(TutorId::HotdogAfterLevel), 7);
    // Value 5 belongs to no member, so the numbering has gaps and a lookup by number can come back
    // empty.
    EXPECT_FALSE(EnumTraits<TutorId>::NameOf(static_cast<TutorId>(5)).has_value());
    EXPECT_EQ(EnumTraits<TutorId>::ToString(TutorId::Drone), "Drone");

    using Quarvel::Core::State::BoosterName;
    using Quarvel::Core::State::LockId;
    EXPECT_EQ(EnumTraits<BoosterName>::TryParse("drone"), BoosterName::Drone);
    EXPECT_EQ(static_cast<int>(BoosterName::Sale), 5);
    EXPECT_EQ(EnumTraits<LockId>::ToString(LockId::CyclicOfferEntryLevel), "CyclicOfferEntryLevel");
    EXPECT_EQ(static_cast<int>(LockId::StartLevelWindow), 3);
}

} // namespace
