#include "meta/PriceInfo.h"

#include <gtest/gtest.h>

namespace {

using Quarvel::Core::State::PriceInfo;

TEST(PriceInfoTest, ArithmeticWorksCurrencyByCurrency) {
    EXPECT_EQ(PriceInfo(3, 4), PriceInfo(3, 4));
    EXPECT_NE(PriceInfo(3, 4), PriceInfo(4, 3));
    EXPECT_EQ(PriceInfo(10, 3) * 0.5, PriceInfo(5, 1));
    EXPECT_EQ(PriceInfo(-7, 3) * 0.5, PriceInfo(-3, 1)); // truncated toward zero
    EXPECT_EQ(PriceInfo(3, 3).GetCeilMultiplication(0.5F), PriceInfo(2, 2));
    EXPECT_EQ(PriceInfo(3, -3).GetFloorMultiplication(0.5F), PriceInfo(1, -2));
    EXPECT_EQ(PriceInfo(5, 1) + PriceInfo(1, 2), PriceInfo(6, 3));
    EXPECT_EQ(PriceInfo::Zero() - PriceInfo(30, 0), PriceInfo(-30, 0));
    EXPECT_EQ(PriceInfo(-30, 5).Max(0, 0), PriceInfo(0, 5));
    EXPECT_TRUE(PriceInfo(10, 2).IsEnough(PriceInfo(10, 1)));
    EXPECT_FALSE(PriceInfo(10, 2).IsEnough(PriceInfo(11, 0)));
    EXPECT_TRUE(PriceInfo::Zero().IsZero());
    EXPECT_EQ(PriceInfo::FromHardCurrency(4), PriceInfo(0, 4));
}

} // namespace
