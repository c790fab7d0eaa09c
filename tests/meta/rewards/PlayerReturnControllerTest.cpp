/*
 * Tests which campaign a returning player gets, what it pays and which windows it opens. A test
 * sets the fake clock, starts the state from save text, and then drives the controller through its
 * confirm calls, Level_End events or the lobby activity. Payments, storage writes and subscribed
 * campaign events land in one Log, so their order can be checked. A campaign runs from the base
 * reward through counted wins to the main reward.
 */
#include "meta/rewards/RewardsWorld.h"

#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/RewardEvents.h"
#include "meta/rewards/RewardWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace QuarvelTest {
namespace {

using Ostrel::Events::EventManager;
using Quarvel::Core::State::LockId;
using Quarvel::Core::State::ReturnedPlayerType;
using Quarvel::Core::State::RewardInfo;
using Quarvel::Core::State::RewardType;
using Quarvel::Core::State::RewardWindows;

class PlayerReturnControllerTest : public RewardsWorld {
protected:
    // A save at `level` whose last start was `daysAway` days before now (day 100).
    void StartAway(int level, double daysAway, const std::string& campaign = R"(base_reward_confirmed="False" wins="0" shown_wins="0")") {
        // The clock is set before the start, because the absence is the gap between the saved
        // last_session_time and that start. With 8 days away the save holds noon of day 92.
        AtDay(100);
        Start(SaveAt(level, fmt::format(R"(<player_return player_type="None" last_session_time="{}" {}/>)", UnixAt(100 - daysAway), campaign)));
    }
    bool Has(const std::string& entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }
    void Subscribe() {
        EventManager::Subscribe<Quarvel::Events::PlayerReturn_Start>(nullptr, EventManager::Action<Quarvel::Events::PlayerReturn_Start>::FromCallable(
                                                                                  [this](const auto&) { Log.push_back("PlayerReturn_Start"); }));
        EventManager::Subscribe<Quarvel::Events::PlayerReturn_Finish>(
            nullptr,
            EventManager::Action<Quarvel::Events::PlayerReturn_Finish>::FromCallable([this](const auto&) { Log.push_back("PlayerReturn_Finish"); }));
    }
    // Goes through the event instead of calling the controller, so its own counting and lock check
    // are exercised.
    static void Win(bool win = true) { EventManager::Fire(Quarvel::Events::Level_End(win, 0)); }
};

struct AbsenceCase {
    int Level;
    // Negative when the saved session lies after the clock, as in the -20 row, which must give
    // None.
    double DaysAway;
    ReturnedPlayerType Expected;
};

class PlayerReturnAbsenceTest : public PlayerReturnControllerTest, public ::testing::WithParamInterface<AbsenceCase> {};

// A row qualifies when both its level and its days are reached. Level 12 after 8 days passes
// Day_02, Day_05 and Day_07 and gets the last; level 3 after 8 days misses the level 5 of Day_07
// and stays at Day_05.
TEST_P(PlayerReturnAbsenceTest, TheLastQualifyingRowGivesTheType) {
    StartAway(GetParam().Level, GetParam().DaysAway);
    EXPECT_EQ(Return().PlayerType(), GetParam().Expected);
    EXPECT_EQ(Return().IsRewardAwailable(), GetParam().Expected != ReturnedPlayerType::None);
}

// The shipped rows: Day_02 (level 3, 2 days), Day_05 (3, 5), Day_07 (5, 7), Day_14 (5, 14), Day_20 (5, 20), Day_30 (5, 30).
INSTANTIATE_TEST_SUITE_P(Absences, PlayerReturnAbsenceTest,
                         ::testing::Values(AbsenceCase{12, 1.9, ReturnedPlayerType::None}, AbsenceCase{12, 2.0, ReturnedPlayerType::Day_02},
                                           AbsenceCase{12, 3, ReturnedPlayerType::Day_02}, AbsenceCase{12, 5, ReturnedPlayerType::Day_05},
                                           AbsenceCase{12, 8, ReturnedPlayerType::Day_07}, AbsenceCase{12, 14, ReturnedPlayerType::Day_14},
                                           AbsenceCase{12, 19.9, ReturnedPlayerType::Day_14}, AbsenceCase{12, 29.9, ReturnedPlayerType::Day_20},
                                           AbsenceCase{12, 45, ReturnedPlayerType::Day_30}, AbsenceCase{3, 8, ReturnedPlayerType::Day_05},
                                           AbsenceCase{2, 45, ReturnedPlayerType::None}, AbsenceCase{12, -20, ReturnedPlayerType::None}),
                         [](const ::testing::TestParamInfo<AbsenceCase>& param) {
                             // GoogleTest names must be unique and hold no dot or minus sign, so
                             // days become whole tenths: 2.0 gives Level12Away20Tenths and -20
                             // gives Level12AwayMinus200Tenths.
                             const auto days = static_cast<int>(param.param.DaysAway * 10);
                             return fmt::format("Level{}Away{}{}Tenths", param.param.Level, days < 0 ? "Minus" : "", days < 0 ? -days : days);
                         });

TEST_F(PlayerReturnControllerTest, ANewSaveStartsNoCampaignOnTheFirstDayAndEveryStartCounts) {
    AtDay(0);
    Start(SaveAt(12));
    EXPECT_EQ(Return().PlayerType(), ReturnedPlayerType::None);
    AtDay(8);
    Start(Saved());
    EXPECT_EQ(Return().PlayerType(), ReturnedPlayerType::Day_07);
    // One day is below the 2 days of Day_02. Measuring from day 0 would give 9 days and Day_07
    // again. The Day_07 campaign of the start before was never confirmed, so it is not carried
    // over.
    AtDay(9);
    Start(Saved()); // measured from the start of day 8 now
    EXPECT_EQ(Return().PlayerType(), ReturnedPlayerType::None);
}

TEST_F(PlayerReturnControllerTest, TheCampaignPaysItsBaseAndMainRewardOnceEach) {
    StartAway(12, 8);
    Subscribe();
    Log.clear();
    Storage->Writes = 0;
    ASSERT_TRUE(Return().OnBaseRewardConfirmed());
    EXPECT_TRUE(Has("gold_flow 600 player_return"));
    EXPECT_TRUE(Has("PlayerReturn_Start"));
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_TRUE(Return().InProgress());
    EXPECT_EQ(Return().PlayerType(), ReturnedPlayerType::Day_07);
    Log.clear();
    EXPECT_FALSE(Return().OnBaseRewardConfirmed());
    EXPECT_FALSE(Return().OnMainRewardConfirmed()); // no wins yet
    EXPECT_FALSE(Has("gold_flow 600 player_return"));

    Win(false);
    // A lost level and a win under the lock must both leave the count at 0, so the goal is reached
    // by the three wins below alone.
    Gateways->Locked.insert(LockId::PlayerReturn);
    Win();
    Gateways->Locked.clear();
    EXPECT_EQ(Return().Wins(), 0);
    Win();
    Win();
    Win();
    EXPECT_EQ(Return().Wins(), 3);
    EXPECT_TRUE(Return().IsRewardAwailable());
    Log.clear();
    Storage->Writes = 0;
    ASSERT_TRUE(Return().OnMainRewardConfirmed());
    // The 600 coins are the base reward paid above, the 10 crystals belong to the main one. The
    // write comes last, once the payment and the finish event are done.
    EXPECT_EQ(Log, (Journal{"booster DoubleIncome 1 'player_return' ''", "BalanceChange (600,10)", "crystals_flow 10 player_return",
                            "PlayerReturn_Finish", "write"}));
    EXPECT_FALSE(Return().InProgress());
    Log.clear();
    EXPECT_FALSE(Return().OnMainRewardConfirmed());
    EXPECT_FALSE(Has("crystals_flow 10 player_return"));
}

TEST_F(PlayerReturnControllerTest, ALockedBoosterRewardIsShownAndPaidAsTheReplacement) {
    StartAway(12, 5);
    // The lock arrives after the start, so the replacement has to be chosen when the reward is
    // asked for.
    Gateways->Locked.insert(LockId::SuperStaff);
    EXPECT_EQ(Return().GetMainReward(), (std::vector<RewardInfo>{{RewardType::Coin, 150}, {RewardType::HARD_CURRENCY, 5}}));
    EXPECT_THROW((void)Return().GetReturnedPlayerInfo(ReturnedPlayerType::None), std::invalid_argument);
}

TEST_F(PlayerReturnControllerTest, TheLobbyStepFollowsTheCampaign) {
    std::vector<std::string> shown;
    RewardWindows::PlayerReturnStart = [&shown]() -> Engine::Routine {
        shown.push_back("start");
        PlayerReturnController::Instance()->OnBaseRewardConfirmed();
        co_return;
    };
    RewardWindows::PlayerReturnProgress = [&shown]() -> Engine::Routine {
        shown.push_back("progress");
        co_return;
    };
    RewardWindows::PlayerReturnFinish = [&shown]() -> Engine::Routine {
        shown.push_back("finish");
        PlayerReturnController::Instance()->OnMainRewardConfirmed();
        co_return;
    };
    RewardWindows::WaitForChestHidden = [&shown]() -> Engine::Routine {
        shown.push_back("chest");
        co_return;
    };
    // Steps the lobby activity to its end by hand, without frames. False means there was nothing
    // to show.
    auto run = [this] {
        Engine::Routine activity;
        if (!Return().TryGetActivity(activity)) return false;
        while (activity.Step()) {
        }
        return true;
    };

    StartAway(12, 8);
    Gateways->Locked.insert(LockId::PlayerReturn);
    EXPECT_FALSE(run());
    Gateways->Locked.clear();
    EXPECT_TRUE(run());
    // Confirming the base reward puts the campaign in progress, so the progress window follows
    // within the same activity.
    EXPECT_EQ(shown, (std::vector<std::string>{"start", "progress"}));
    EXPECT_FALSE(run()); // nothing new to show

    // Two wins, one of them shown: the progress window again.
    Start(
        SaveAt(12, fmt::format(R"(<player_return player_type="Day_07" last_session_time="{}" base_reward_confirmed="True" wins="2" shown_wins="1"/>)",
                               UnixAt(100))));
    shown.clear();
    EXPECT_TRUE(run());
    EXPECT_EQ(shown, (std::vector<std::string>{"progress"}));
    // The saved 2 wins become 3, which completes the campaign: the finish window takes the place
    // of the progress window.
    Win();
    shown.clear();
    EXPECT_TRUE(run());
    EXPECT_EQ(shown, (std::vector<std::string>{"finish", "chest"}));
    EXPECT_FALSE(Return().InProgress());
    EXPECT_FALSE(run());
}

// -1 tells a missing value apart from the 0 that the default campaign text writes.
TEST_F(PlayerReturnControllerTest, AnAbsentShownWinsReadsAsMinusOne) {
    StartAway(12, 0, R"(base_reward_confirmed="True" wins="0")");
    EXPECT_EQ(Return().ShownWins(), -1);
}

} // namespace
} // namespace QuarvelTest
