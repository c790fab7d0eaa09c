/*
 * Checks the daily gift's ladder of tiers against a test clock: which tier a day pays, when a
 * missed day sends the player back to the first, and what is saved. Taking a gift stores the next
 * tier with the date from which it is due, and availability, the lobby step, the notification and
 * the ready event are checked against that record. Tests move the clock or the device's offset and
 * often start again from the save, because a missed day has to be noticed both at load and in a
 * running game.
 */
#include "meta/rewards/RewardsWorld.h"

#include "events/EventManager.h"
#include "events/RewardEvents.h"
#include "meta/rewards/RewardWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::DailyBonusTierName;
using Quarvel::Core::State::LockId;
using Quarvel::Core::State::RewardWindows;

class DailyBonusControllerTest : public RewardsWorld {
protected:
    // The tier paid by a gift taken now, or -1 when nothing was paid.
    int Take() {
        // An empty result means that nothing was paid. Otherwise the tier's enum value serves as
        // the number, so Day_0 reads as 0 and cannot be confused with -1.
        const auto info = Daily().GainBonus();
        return info ? static_cast<int>(info->BonusTierName) : -1;
    }
    bool Has(const std::string& entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }
};

struct DayStep {
    double Day;   // when the game asks (fractions: the hour of the day)
    int PaidTier; // -1: nothing is due
    bool Restart; // the game is started again before the step
};

struct LadderCase {
    const char* Name;
    std::vector<DayStep> Steps;
};

class DailyBonusLadderTest : public DailyBonusControllerTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(DailyBonusLadderTest, EachDayPaysItsTierAndNoDayPaysTwice) {
    Start(SaveAt(10));
    for (const auto& step : GetParam().Steps) {
        AtDay(step.Day, 12.0);
        // The clock is moved before the restart, so loading already sees the new day and has to
        // deal with a missed one itself.
        if (step.Restart) Start(Saved());
        const bool due = step.PaidTier >= 0;
        // Asked before the gift is taken, since taking it changes the answer.
        EXPECT_EQ(Daily().IsBonusAvailable(), due) << "day " << step.Day;
        EXPECT_EQ(Take(), step.PaidTier) << "day " << step.Day;
        // A repeated call the same day pays nothing.
        EXPECT_EQ(Take(), -1) << "day " << step.Day;
        EXPECT_FALSE(Daily().IsBonusAvailable()) << "day " << step.Day;
    }
}

// In the first two cases the gift of day 2 makes tier 3 due on day 3; that day is skipped, so day
// 4 pays tier 0. With the clock moved back, the gift of day 3 sets the next date to day 4: days 1
// and 3 pay nothing, and day 4 pays tier 1. A jump of 40 days counts as missed days. The case
// names become part of the test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyBonusLadderTest,
    ::testing::Values(LadderCase{"ThreeDaysThenAMissedDayOpen", {{0, 0, false}, {1, 1, false}, {2, 2, false}, {4, 0, false}, {5, 1, false}}},
                      LadderCase{"ThreeDaysThenAMissedDayRestarted", {{0, 0, false}, {1, 1, true}, {2, 2, true}, {4, 0, true}, {5, 1, true}}},
                      LadderCase{"AfterTheLastTierTheLadderStartsAgain",
                                 {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 4, false}, {5, 0, false}}},
                      LadderCase{"TheClockMovedBackWaitsForTheNextDate", {{3, 0, false}, {1, -1, false}, {3, -1, true}, {4, 1, false}}},
                      LadderCase{"TheClockMovedForwardByDaysPaysTheFirstTier", {{0, 0, false}, {40, 0, true}, {41, 1, false}}}),
    [](const ::testing::TestParamInfo<LadderCase>& param) { return std::string(param.param.Name); });

TEST_F(DailyBonusControllerTest, ANewPlayerGetsTheFirstTierTodayWithTheRewardsOfItsDefinition) {
    Start(SaveAt(10));
    EXPECT_EQ(Daily().RewardBonusTier(), 0);
    EXPECT_TRUE(Daily().IsBonusAvailable());
    Log.clear();
    ASSERT_EQ(Take(), 0);
    EXPECT_TRUE(Has("gold_flow 100 daily_bonus"));
    EXPECT_EQ(Storage->Writes, 1);
    // After the gift of day 0 the save names the tier that comes next, and the start of day 1 as
    // its date. The attribute's spelling is part of the save format and is compared literally.
    EXPECT_EQ(SavedElement("daily_bonus"), fmt::format(R"(<daily_bonus tier_name="Day_1" next_tier_availiable="{}"/>)", UnixAt(1, 0)));
}

TEST_F(DailyBonusControllerTest, AMissedDayResetsTheStoredTierAtLoadAndTheNotificationFollowsTheDate) {
    // The stored tier was due two days ago, so its day has gone by and the record itself is reset,
    // not just the tier reported.
    Start(SaveAt(10, fmt::format(R"(<daily_bonus tier_name="Day_3" next_tier_availiable="{}"/>)", UnixAt(-2, 0))));
    EXPECT_EQ(Daily().Record().RewardBonusTier, DailyBonusTierName::Day_0);
    EXPECT_EQ(Daily().RewardBonusTier(), 0);
    // The same tier due today is still in time and stays at 3.
    Start(SaveAt(10, fmt::format(R"(<daily_bonus tier_name="Day_3" next_tier_availiable="{}"/>)", UnixAt(0, 0))));
    EXPECT_EQ(Daily().RewardBonusTier(), 3);
    // The difference is 23 times 36'000'000'000 ticks, which is 23 hours if a tick is 100
    // nanoseconds: a gift due at midnight is announced at 23:00 that day.
    EXPECT_EQ(Daily().NotificationTime().Ticks - Daily().Record().NextTierAvailable.Ticks, 23 * 36'000'000'000LL);
}

TEST_F(DailyBonusControllerTest, ASaveWithAFarFutureDateOrAnUnknownTierNeitherPaysNorHangs) {
    Start(SaveAt(10, R"(<daily_bonus tier_name="Day_9" next_tier_availiable="253402214400"/>)")); // 9999-12-31
    EXPECT_FALSE(Daily().IsBonusAvailable());
    EXPECT_EQ(Take(), -1);
    // A tier name that is not known reads as the first tier.
    EXPECT_EQ(Daily().RewardBonusTier(), 0);
    // The stored date is the last day of the calendar, so adding hours to it must not run over the
    // end of the range.
    EXPECT_NO_THROW((void)Daily().NotificationTime());
    Engine::Routine activity;
    EXPECT_FALSE(Daily().TryGetActivity(activity));
    Daily().OnPlusTime(-2'000'000'000); // the debugging step stops at the last date
    EXPECT_FALSE(Daily().IsBonusAvailable());
}

TEST_F(DailyBonusControllerTest, ATimeZoneChangeBetweenRunsKeepsTheCalendarDayOfTheDevice) {
    Start(SaveAt(10));
    AtDay(0, 22.0);
    ASSERT_EQ(Take(), 0);
    // Later that evening the device moves three hours east: locally it is day 1 now.
    Clock->SetOffset(std::chrono::hours{3});
    Start(Saved());
    EXPECT_EQ(Take(), 1);
    EXPECT_EQ(Take(), -1);
}

TEST_F(DailyBonusControllerTest, TheTimeCheatMovesTheNextGiftEarlier) {
    Start(SaveAt(10));
    ASSERT_EQ(Take(), 0);
    // A step of 24 hours from day 0 lands on day 1, late enough for the next gift and too early to
    // count as a missed day.
    Quarvel::Core::TimeController::Instance()->AddTimeCheatHours(24);
    EXPECT_TRUE(Daily().IsBonusAvailable());
    EXPECT_EQ(Take(), 1);
}

TEST_F(DailyBonusControllerTest, TheLobbyStepShowsTheWindowWhenDueAndNotAfterTheGiftWasTaken) {
    Start(SaveAt(10));
    int shown = 0;
    // Takes the place of the real window. The body is a coroutine because of co_return, and it
    // runs only when the activity is stepped, so asking for an activity does not raise the
    // counter.
    RewardWindows::DailyBonus = [&shown]() -> Engine::Routine {
        ++shown;
        DailyBonusController::Instance()->GainBonus(); // the window's tap
        co_return;
    };
    Engine::Routine activity;
    ASSERT_TRUE(Daily().TryGetActivity(activity));
    // Steps the activity until it reports that it has finished; the gift is taken in the course of
    // this loop.
    while (activity.Step()) {
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Daily().TryGetActivity(activity));
    AtDay(1);
    EXPECT_TRUE(Daily().TryGetActivity(activity));
    // The lock outweighs a gift that is due: day 1 offered an activity just before, and now there
    // is none.
    Gateways->Locked.insert(LockId::DailyBonus);
    EXPECT_TRUE(Daily().IsLocked());
    EXPECT_FALSE(Daily().TryGetActivity(activity));
}

TEST_F(DailyBonusControllerTest, ReadinessIsReportedOncePerDueGift) {
    Start(SaveAt(10));
    int ready = 0;
    Ostrel::Events::EventManager::Subscribe<Quarvel::Core::State::DailyBonus::Ready>(
        nullptr, Ostrel::Events::EventManager::Action<Quarvel::Core::State::DailyBonus::Ready>::FromCallable(
                     [&ready](const Quarvel::Core::State::DailyBonus::Ready&) { ++ready; }));
    Daily().Update();
    Daily().Update();
    EXPECT_EQ(ready, 1);
    Take();
    // Nothing is due after the gift was taken, so this update must not report. The two updates on
    // day 1 then add a single report, which makes 2 in all.
    Daily().Update();
    AtDay(1);
    Daily().Update();
    Daily().Update();
    EXPECT_EQ(ready, 2);
}

} // namespace
} // namespace QuarvelTest
