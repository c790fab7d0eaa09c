/*
 * Checks how rewards are granted: each kind goes to the lives, balance or booster controller,
 * whose effects are recorded in a journal in order. Tests apply a single reward, a list or a
 * purchase dictionary, and look at the journal, the balance and the number of writes. Further
 * cases cover unknown kinds, an absent controller, the replacement of locked rewards, and the
 * texts shown for a reward.
 */
#include "meta/MetaWorld.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::ItemsDictionary;
using Quarvel::Core::State::LockId;
using Quarvel::Core::State::MetaGateways;
using Quarvel::Core::State::PriceInfo;
using Quarvel::Core::State::RewardInfo;
using Quarvel::Core::State::RewardsController;
using Quarvel::Core::State::RewardType;

// Marks the start balance as already given, so balances begin at zero and the amounts in the tests
// are exactly what the rewards added.
constexpr const char* NoStartBalance = R"(<root version="4"><balance start_balance_applied="True"/></root>)";

class RewardsControllerTest : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        Start(NoStartBalance);
    }
};

// Effect is compared as the complete journal, so an extra write or a changed order fails as well
// as a missing entry.
struct KindCase {
    RewardType Type;
    Journal Effect; // after the reward of count 15 with the source "present"
};

class RewardKindTest : public RewardsControllerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RewardKindTest, EachKindReachesItsController) {
    Rewards().ApplyReward(RewardInfo(GetParam().Type, 15), "present");
    EXPECT_EQ(Log, GetParam().Effect);
}

// Currency kinds write, then announce the new balance, then report the flow with its source. The
// Auto kinds switch on unlimited use of the plain booster, AutoSuperStaff for SuperStaff, and do
// not pass the source on.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardKindTest,
                         ::testing::Values(KindCase{RewardType::LIVE_MIN, {"lives unlimited 15"}},
                                           KindCase{RewardType::HARD_CURRENCY, {"write", "BalanceChange (0,15)", "crystals_flow 15 present"}},
                                           KindCase{RewardType::Coin, {"write", "BalanceChange (15,0)", "gold_flow 15 present"}},
                                           KindCase{RewardType::SuperStaff, {"booster SuperStaff 15 'present' ''"}},
                                           KindCase{RewardType::DoubleIncome, {"booster DoubleIncome 15 'present' ''"}},
                                           KindCase{RewardType::SuperStation, {"booster SuperStation 15 'present' ''"}},
                                           KindCase{RewardType::Sale, {"booster Sale 15 'present' ''"}},
                                           KindCase{RewardType::Drone, {"booster Drone 15 'present' ''"}},
                                           KindCase{RewardType::AutoSuperStaff, {"booster unlimited SuperStaff 15"}},
                                           KindCase{RewardType::AutoDoubleIncome, {"booster unlimited DoubleIncome 15"}},
                                           KindCase{RewardType::AutoSuperStation, {"booster unlimited SuperStation 15"}}),
                         [](const ::testing::TestParamInfo<KindCase>& param) {
                             // GoogleTest needs unique names of letters, digits and underscores
                             // here, which the enumerator names are.
                             return Quarvel::Core::Utils::EnumTraits<RewardType>::ToString(param.param.Type);
                         });

TEST_F(RewardsControllerTest, AListIsAppliedInOrderWithOneWrite) {
    Rewards().ApplyRewards(std::vector<RewardInfo>{{RewardType::Coin, 300}, {RewardType::AutoDoubleIncome, 15}, {RewardType::HARD_CURRENCY, 5}},
                           "daily_bonus");
    // In a list the write is held back to the end, where a single currency reward writes first.
    // The balance shown is the running total, so the crystals arrive as (300,5), not (0,5).
    EXPECT_EQ(Log, (Journal{"BalanceChange (300,0)", "gold_flow 300 daily_bonus", "booster unlimited DoubleIncome 15", "BalanceChange (300,5)",
                            "crystals_flow 5 daily_bonus", "write"}));

    // The journal keeps growing, so it is emptied before the next check.
    Log.clear();
    Rewards().ApplyRewards(std::vector<RewardInfo>{}, "daily_bonus");
    EXPECT_EQ(Log, (Journal{"write"})); // an empty pack still writes once
}

TEST_F(RewardsControllerTest, APurchaseDictionarySavesEachReward) {
    ItemsDictionary items;
    items.Set(RewardType::HARD_CURRENCY, 55);
    items.Set(RewardType::Coin, 1000);
    items.Set(RewardType::Drone, 3);
    Rewards().ApplyRewards(items, "purchase");
    // Unlike a list, nothing is grouped: the two currencies write once each, and the booster adds
    // no write.
    EXPECT_EQ(Storage->Writes, 2);
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(1000, 55));
    EXPECT_EQ(Log.back(), "booster Drone 3 'purchase' ''");
}

TEST_F(RewardsControllerTest, AnUnknownKindThrowsAfterTheEarlierRewardsAndTheGroupStillWrites) {
    // Kind 11 has no name, as the message shows. The 10 coins before it stay, the 20 after it are
    // not applied, and the pending write still happens.
    const std::vector<RewardInfo> rewards{{RewardType::Coin, 10}, {static_cast<RewardType>(11), 1}, {RewardType::Coin, 20}};
    try {
        Rewards().ApplyRewards(rewards, "present");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ApplyReward RewardType.11");
    }
    EXPECT_EQ(Balance().GetSoftCurrency(), 10);
    EXPECT_EQ(Storage->Writes, 1);
}

TEST_F(RewardsControllerTest, WithoutTheTargetControllerTheRewardIsLoggedNotLost) {
    // Removed only after setup, so the save loads with a lives controller and the reward finds
    // none.
    MetaGateways::SetLives(nullptr);
    Engine::ScopedLogCapture capture;
    Rewards().ApplyReward({RewardType::LIVE_MIN, 30}, "present");
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "RewardsController.ApplyReward() no lives controller for LIVE_MIN 30"));
}

TEST_F(RewardsControllerTest, LockedRewardsAreReplacedAndOpenOnesKept) {
    const std::vector<RewardInfo> rewards{
        {RewardType::Coin, 100}, {RewardType::Drone, 2}, {RewardType::AutoSuperStaff, 30}, {RewardType::LIVE_MIN, 60}};
    const RewardInfo replacement(RewardType::Coin, 50);
    // With nothing locked the list comes back unchanged.
    EXPECT_EQ(RewardsController::ReplaceLockedRewards(rewards, replacement), rewards);

    // Locking SuperStaff also locks AutoSuperStaff. A replacement takes the place of the locked
    // reward with its own count of 50, so order and length stay the same.
    Gateways->Locked = {LockId::Drone, LockId::SuperStaff};
    EXPECT_EQ(RewardsController::ReplaceLockedRewards(rewards, replacement),
              (std::vector<RewardInfo>{{RewardType::Coin, 100}, replacement, replacement, {RewardType::LIVE_MIN, 60}}));
}

// Calls only static methods of the controller, so no save is started.
class RewardsPresentationTest : public TestWorld {};

TEST_F(RewardsPresentationTest, TooltipTermsAndCountTexts) {
    struct Case {
        RewardType Type;
        const char* Term;
        std::int32_t Count;
        const char* Text;
    };
    // Timed kinds count in minutes and leave out units that are zero: 90 is 1 hour 30 minutes, and
    // 1500 is 1440 + 60, so a day and an hour. Crystals show the bare number, coins and boosters
    // put an x before it.
    const Case cases[] = {{RewardType::LIVE_MIN, "Tooltips/Immortality", 90, "1Timer/H 30Timer/M"},
                          {RewardType::HARD_CURRENCY, "Tooltips/Crystals", 25, "25"},
                          {RewardType::Coin, "Tooltips/Coins", 300, "x300"},
                          {RewardType::Drone, "Boosters/Drone/Description", 3, "x3"},
                          {RewardType::Sale, "Boosters/Sale/Description", 1, "x1"},
                          {RewardType::AutoSuperStaff, "Autoboosters/Tooltip/AutoSuperStaff", 15, "15Timer/M"},
                          {RewardType::AutoSuperStation, "Autoboosters/Tooltip/AutoSuperStation", 1500, "1Timer/D 1Timer/H"}};
    for (const Case& c : cases) {
        EXPECT_EQ(RewardsController::GetTooltipTerm(c.Type), c.Term);
        EXPECT_EQ(RewardsController::GetFormattedCountString(c.Type, c.Count), c.Text);
    }
    // An unnamed kind throws in both methods instead of giving an empty text.
    EXPECT_THROW(RewardsController::GetTooltipTerm(static_cast<RewardType>(11)), std::invalid_argument);
    EXPECT_THROW(RewardsController::GetFormattedCountString(static_cast<RewardType>(11), 1), std::invalid_argument);
}

} // namespace
} // namespace QuarvelTest
