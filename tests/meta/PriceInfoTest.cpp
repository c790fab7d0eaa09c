/*
 * Checks price arithmetic, which treats soft and hard currency separately, rounds by the method
 * used and stops at the 32-bit limits instead of wrapping.
 */
#include "meta/PriceInfo.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Quarvel::Core::State::PriceInfo;

TEST(PriceInfoTest, ArithmeticWorksCurrencyByCurrency) {
    EXPECT_EQ(PriceInfo(3, 4), PriceInfo(3, 4));
    EXPECT_NE(PriceInfo(3, 4), PriceInfo(4, 3));
    EXPECT_EQ(PriceInfo(10, 3) * 0.5, PriceInfo(5, 1));
    EXPECT_EQ(PriceInfo(-7, 3) * 0.5, PriceInfo(-3, 1)); // truncated toward zero
    EXPECT_EQ(PriceInfo(3, 3).GetCeilMultiplication(0.5F), PriceInfo(2, 2));
    // Floor goes down for negatives too: -1.5 becomes -2, where the truncation of operator* would
    // give -1.
    EXPECT_EQ(PriceInfo(3, -3).GetFloorMultiplication(0.5F), PriceInfo(1, -2));
    EXPECT_EQ(PriceInfo(5, 1) + PriceInfo(1, 2), PriceInfo(6, 3));
    EXPECT_EQ(PriceInfo::Zero() - PriceInfo(30, 0), PriceInfo(-30, 0));
    EXPECT_EQ(PriceInfo(-30, 5).Max(0, 0), PriceInfo(0, 5));
    EXPECT_TRUE(PriceInfo(10, 2).IsEnough(PriceInfo(10, 1)));
    // Each currency must cover its own part: 10 soft does not pay 11, and spare hard currency does
    // not help.
    EXPECT_FALSE(PriceInfo(10, 2).IsEnough(PriceInfo(11, 0)));
    EXPECT_TRUE(PriceInfo::Zero().IsZero());
    EXPECT_EQ(PriceInfo::FromHardCurrency(4), PriceInfo(0, 4));
}

TEST(PriceInfoTest, ArithmeticSaturatesAtTheIntegerRange) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(PriceInfo(max, 1) + PriceInfo(1, 1), PriceInfo(max, 2));
    EXPECT_EQ(PriceInfo(min, 0) - PriceInfo(1, -max), PriceInfo(min, max));
    // Negating the minimum would be one above the maximum, so it is held at the maximum.
    EXPECT_EQ(PriceInfo::Zero() - PriceInfo(min, 0), PriceInfo(max, 0));
    EXPECT_EQ(PriceInfo(max, min) * 3.0, PriceInfo(max, min));
    EXPECT_EQ(PriceInfo(max, 0).GetCeilMultiplication(2.0F), PriceInfo(max, 0));
    // NaN has no integer value, so both currencies become zero.
    EXPECT_EQ(PriceInfo(5, 5) * std::numeric_limits<double>::quiet_NaN(), PriceInfo(0, 0));
}

} // namespace
