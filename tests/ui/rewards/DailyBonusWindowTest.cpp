/*
 * Drives the daily gift window from a stored save to its closing, through simulated taps and the
 * back key. Each test fixes the day, starts the state from a save and opens the window by running
 * the lobby activity. Visible children then show which day is due, and entries in the shared log
 * show what was paid. The log is cleared after opening so that only later payments count.
 */
#include "ui/rewards/RewardWindowWorld.h"

#include "meta/rewards/RewardWindows.h"
#include "ui/windows/rewards/DailyBonusWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuarvelTest {
namespace {

using Quarvel::UI::DailyBonusWindow;

constexpr const char* Root = "UICanvas/DailyBonusWindow/Panel/";

class DailyBonusWindowTest : public RewardWindowWorld {
protected:
    // Counts whole-string matches, so amount and source must both agree.
    int Paid(const std::string& entry) const { return static_cast<int>(std::count(Log.begin(), Log.end(), entry)); }
    // Runs the lobby step until its window is shown; null when none is due.
    std::shared_ptr<DailyBonusWindow> OpenFromLobby() {
        // The activity must keep running while frames are stepped, because it is what brings up
        // the window. The result is also null if the window does not appear within StepUntil's 240
        // frames.
        Engine::Routine activity;
        if (!Daily().TryGetActivity(activity)) return nullptr;
        Done = Run(std::move(activity));
        StepUntil([] { return Shown<DailyBonusWindow>() != nullptr; });
        return Shown<DailyBonusWindow>();
    }
    // Set only once an activity was found, so tests assert the window before dereferencing it.
    std::shared_ptr<bool> Done;
};

TEST_F(DailyBonusWindowTest, TodaysItemTakesTheGiftOnceAndItsAnimationClosesTheWindow) {
    AtDay(0);
    StartWithWindows(SaveAt(10));
    auto window = OpenFromLobby();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "Day1/OrangePad"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Day1/Tick"));
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "Day2/GreenPad"));
    EXPECT_EQ(Driver.LabelText(std::string(Root) + "Day2/Coins/Count"), "200");
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Day2/Crystals")); // a tier without crystals
    EXPECT_EQ(Driver.LabelText(std::string(Root) + "Day4/Title"), "Day 4");

    Log.clear();
    Driver.Tap(std::string(Root) + "Day2"); // only today's item takes the gift
    Driver.StepFrames(2);
    EXPECT_EQ(Paid("gold_flow 100 daily_bonus"), 0);
    ASSERT_TRUE(Driver.Tap(std::string(Root) + "Day1")) << Driver.LastError();
    // A second tap and the back key arrive while the window is closing; the count of one below
    // proves that neither pays again.
    Driver.Tap(std::string(Root) + "Day1");
    Driver.PressBack();
    EXPECT_EQ(Paid("gold_flow 100 daily_bonus"), 1);
    EXPECT_TRUE(StepUntil([this] { return *Done; })) << "the collect animation ends by hiding the window";
    Engine::Routine again;
    EXPECT_FALSE(Daily().TryGetActivity(again));
}

TEST_F(DailyBonusWindowTest, TheBackKeyBeforeAnyTapTakesTheGiftAndAMissedDayHighlightsTheFirst) {
    AtDay(0);
    // The saved tier is Day_3, but its next date lies before the current day, so the streak
    // restarts: tier 0, no ticks, and the first day's 100 gold.
    StartWithWindows(SaveAt(10, fmt::format(R"(<daily_bonus tier_name="Day_3" next_tier_availiable="{}"/>)", UnixAt(-3, 0))));
    auto window = OpenFromLobby();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->BonusTier(), 0);
    for (const char* day : {"Day1", "Day2", "Day3", "Day4", "Day5"}) EXPECT_FALSE(Driver.IsVisible(std::string(Root) + day + "/Tick")) << day;
    Log.clear();
    Driver.PressBack();
    Driver.StepFrames(1);
    EXPECT_EQ(Paid("gold_flow 100 daily_bonus"), 1);
    EXPECT_TRUE(StepUntil([this] { return *Done; }));
}

TEST_F(DailyBonusWindowTest, LaterDaysShowTheTakenDaysTicked) {
    AtDay(0);
    // Here the next date is still current, so the streak goes on: Day_2 was taken last, days 1 and
    // 2 are ticked and day 3 is due.
    StartWithWindows(SaveAt(10, fmt::format(R"(<daily_bonus tier_name="Day_2" next_tier_availiable="{}"/>)", UnixAt(0, 0))));
    auto window = OpenFromLobby();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "Day1/Tick"));
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "Day2/Tick"));
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "Day3/OrangeTitle"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Day3/Title"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Day3/Tick"));
}

} // namespace
} // namespace QuarvelTest
