/*
 * Pins the numeric values and text names of window types, so that renumbering or renaming a listed
 * member fails a test. A table drives three checks per row: the cast to int, the member's name,
 * and the exact parse back from that name. The member count, a number in a gap and one window
 * state follow the loop.
 */
#include "ui/WindowType.h"
#include "ui/WindowState.h"

#include "core/utils/EnumTraits.h"

#include <gtest/gtest.h>

namespace {

using Quarvel::Core::Utils::EnumTraits;
using Quarvel::UI::WindowState;
using Quarvel::UI::WindowType;

TEST(WindowTypeTest, MembersKeepTheirStoredValuesAndNames) {
    struct Case {
        WindowType Type;
        int Value;
        const char* Name;
    };
    for (const Case& c : {Case{WindowType::None, 0, "None"}, Case{WindowType::RetryLevelWindow, 5, "RetryLevelWindow"},
                          Case{WindowType::LastLevelWindow, 10, "LastLevelWindow"}, Case{WindowType::JournalWindow, 17, "JournalWindow"},
                          Case{WindowType::OfferWindow, 25, "OfferWindow"}, Case{WindowType::ObjectivesWindow, 29, "ObjectivesWindow"},
                          Case{WindowType::RateUsWindow, 43, "RateUsWindow"}, Case{WindowType::DummyAd, 46, "DummyAd"},
                          Case{WindowType::ShopWindow, 53, "ShopWindow"}, Case{WindowType::DeliveryWindow, 57, "DeliveryWindow"}}) {
        EXPECT_EQ(static_cast<int>(c.Type), c.Value);
        EXPECT_EQ(EnumTraits<WindowType>::ToString(c.Type), c.Name);
        EXPECT_EQ(EnumTraits<WindowType>::TryParseExact(c.Name), c.Type);
    }
    // The table samples ten members, so this count is what notices an addition or removal among
    // the others.
    EXPECT_EQ(EnumTraits<WindowType>::Members().size(), 28U);
    // A value without a member (a gap) has no name.
    EXPECT_FALSE(EnumTraits<WindowType>::NameOf(static_cast<WindowType>(3)).has_value());
    EXPECT_EQ(EnumTraits<WindowState>::ToString(WindowState::Disapper), "Disapper");
}

} // namespace
