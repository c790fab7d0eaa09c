/*
 * Pins the conversion between enum values and their text, using the small enums from TestEnums.h.
 * The tests go from value to name, then from text to value through the lenient, the exact and the
 * throwing parser. The parsers share one name table but differ in what they accept and in how they
 * report failure.
 */
#include "TestEnums.h"

#include <gtest/gtest.h>

namespace Quarvel::Tests {
namespace {

using Core::Utils::EnumTraits;

TEST(EnumTraits, NamesAndFullName) {
    EXPECT_EQ(EnumTraits<Food>::FullName(), "Quarvel.Tests.Food");
    ASSERT_EQ(EnumTraits<Food>::Members().size(), 5u);
    EXPECT_EQ(EnumTraits<Food>::Members()[4].Name, "RECYCLE");
    EXPECT_EQ(EnumTraits<Food>::ToString(Food::FRIES), "FRIES");
    // The value 4 lies in the gap between FRIES = 3 and RECYCLE = 5, so the number itself is
    // written.
    EXPECT_EQ(EnumTraits<Food>::ToString(static_cast<Food>(4)), "4");
    EXPECT_EQ(EnumTraits<Holder::State>::ToString(Holder::State::Shown), "Shown");
}

TEST(EnumTraits, ParseIgnoresCaseAndAcceptsNumbers) {
    struct Case {
        const char* Text;
        std::optional<Tier> Expected;
    };
    const Case cases[] = {
        {"Day_2", Tier::Day_2}, {"day_2", Tier::Day_2}, {"  DAY_3 ", Tier::Day_3}, {"7", static_cast<Tier>(7)}, {"-1", static_cast<Tier>(-1)},
        {"", std::nullopt},     {"Day", std::nullopt},  {"Day_2x", std::nullopt},  {"1.5", std::nullopt},       {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(EnumTraits<Tier>::TryParse(c.Text), c.Expected) << c.Text;
    // "2" is the value of Day_2, yet with false as second argument number text is refused.
    EXPECT_EQ(EnumTraits<Tier>::TryParse("2", false), std::nullopt);
    EXPECT_EQ(EnumTraits<Tier>::TryParseExact("day_2"), std::nullopt);
    EXPECT_EQ(EnumTraits<Tier>::TryParseExact("Day_2"), Tier::Day_2);
}

TEST(EnumTraits, ParseThrowsForUnknownNames) {
    EXPECT_EQ(EnumTraits<Food>::Parse("soda"), Food::SODA);
    EXPECT_THROW(EnumTraits<Food>::Parse("pizza"), Core::Utils::ArgumentException);
    Food result = Food::SODA;
    EXPECT_FALSE(EnumTraits<Food>::TryParse("pizza", result));
    // A failed parse overwrites the SODA put in beforehand.
    EXPECT_EQ(result, Food::NONE);
}

} // namespace
} // namespace Quarvel::Tests
