/*
 * Pins the band lookup, sums and text forms of the time and reward settings, and the names and
 * numbers of the level enumerations.
 */
#include "game/TimeConfig.h"
#include "game/CargoType.h"
#include "game/FoodType.h"
#include "game/UpgradeAttribute.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Quarvel::Game;
using Quarvel::Core::Utils::EnumTraits;

TEST(TimeConfigTest, PicksTheBandAndRejectsAValueThatIsNone) {
    const TimeConfig times{10.0F, 20.5F, 30.0F, true};
    const RewardConfig rewards{5, 3, 1};
    EXPECT_EQ(TimeConfigUtils::GetValue(times, TimerType::MEDIUM), 20.5F);
    EXPECT_EQ(RewardConfigUtils::GetValue(rewards, TimerType::SLOW), 1);
    try {
        // A band outside the enumeration must throw, not fall back to some band; the message
        // carries the type name and the number.
        RewardConfigUtils::GetValue(rewards, static_cast<TimerType>(7));
        ADD_FAILURE();
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "TimerType 7");
    }
    // Whole floats print without decimals, and the labels are compared letter for letter.
    EXPECT_EQ(times.ToString(), "Fast: 10 Medium: 20.5 Slow: 30 NeverExpiers: True");
    EXPECT_EQ((rewards + RewardConfig{1, 1, 1}).ToString(), "Fast: 6 Medium: 4 Slow: 2");
}

TEST(TimeConfigTest, LevelEnumerationsReadTheirNamesInAnyCase) {
    EXPECT_EQ(EnumTraits<FoodType>::TryParse("soda"), FoodType::SODA);
    EXPECT_EQ(EnumTraits<FoodType>::ToString(FoodType::RECYCLE), "RECYCLE");
    // A number without an enumerator gives no name instead of throwing.
    EXPECT_FALSE(EnumTraits<FoodType>::NameOf(static_cast<FoodType>(4)).has_value());
    // The number itself is fixed, so inserting an enumerator ahead of BOX would fail here.
    EXPECT_EQ(static_cast<int>(CargoType::BOX), 4);
    EXPECT_EQ(EnumTraits<UpgradeAttribute>::ToString(UpgradeAttribute::MaxSpeed), "MaxSpeed");
    EXPECT_EQ(static_cast<int>(UpgradeAttribute::Slots), 9);
}

} // namespace
