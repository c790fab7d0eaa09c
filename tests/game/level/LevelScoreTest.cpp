#include "game/LevelFakes.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/level/LevelScoreController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::LevelScoreController;
using Objective = Defs::ObjectiveType;

Defs::GoalInfo Goals(bool noTrash) {
    Configs::GoalConfigData data;
    data.NoTrash = noTrash;
    data.LikesCount = 3;
    return Defs::GoalInfo(data);
}

class LevelScoreTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        Ostrel::Events::EventManager::Subscribe<Quarvel::Events::LevelScoreChange>(
            nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::LevelScoreChange>::FromCallable(
                         [this](const Quarvel::Events::LevelScoreChange& e) { Changes.push_back(e.NewScore); }));
    }
    // A point of raw score pays 1, a like pays 5 and a kept NO_TRASH rule pays a flat 20. CLIENTS
    // has no entry, and the missing-multiplier test depends on that gap.
    LevelScoreController::Multipliers Example{{Objective::SCORE, 1}, {Objective::LIKES, 5}, {Objective::NO_TRASH, 20}};
    std::vector<std::int32_t> Changes;
};

TEST_F(LevelScoreTest, TheExampleLevelPays380And360WithLikesLocked) {
    LevelScoreController score(Example);
    score.SetScore(340);
    Orders->Likes = 4;
    const auto goals = Goals(true);
    // 340 * 1 for the score, 4 * 5 for the likes and 20 for the rule make 380. All four likes pay
    // although the goal's LikesCount is 3, so the goal does not cap them.
    EXPECT_EQ(score.GetTotalScore(goals), 380);
    Locks->Locked.insert(LockId::Likes);
    EXPECT_EQ(score.GetEarnedScore(Objective::LIKES, goals), 0);
    EXPECT_EQ(score.GetTotalScore(goals), 360);
    EXPECT_EQ(score.GetTotalScore(Goals(false)), 340); // no rule, no rule's coins
}

TEST_F(LevelScoreTest, DoubleIncomeDoublesWhatIsAddedOnly) {
    LevelScoreController score(Example);
    score.AddScore(15);
    Boosters->Active.insert(BoosterName::DoubleIncome);
    // With the booster active 15 is added as 30, so the total goes from 15 to 45. The subtraction
    // that follows takes plain 15 and leaves 30.
    score.AddScore(15);
    score.SubScore(15);
    EXPECT_EQ(score.GetCurScore(), 30);
    EXPECT_EQ(Changes, (std::vector<std::int32_t>{15, 45, 30}));
}

struct LockCase {
    Objective Type;
    LockId Lock;
};

class LockedObjectiveTest : public LevelScoreTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedObjectiveTest, CountsNothingWhileItsLockIsClosed) {
    const auto [type, lock] = GetParam();
    LevelScoreController score({{type, 7}});
    Orders->Served = 2;
    Orders->Likes = 3;
    Orders->Emojis = 4;
    const auto goals = Goals(false);
    // Read before the lock closes, so the zero further down is proved to come from the lock and
    // not from an empty counter.
    const std::int32_t open = score.GetEarnedScore(type, goals);
    EXPECT_GT(open, 0);
    EXPECT_EQ(LevelScoreController::GetLockIdByObjective(type), lock);
    Locks->Locked.insert(lock);
    EXPECT_FALSE(score.IsUnocked(type));
    EXPECT_EQ(score.GetEarnedScore(type, goals), 0);
    EXPECT_GT(score.GetEarnedValue(type, goals), 0); // the counter itself stays
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedObjectiveTest,
                         ::testing::Values(LockCase{Objective::CLIENTS, LockId::ClientsGoal}, LockCase{Objective::LIKES, LockId::Likes},
                                           LockCase{Objective::EMOJI, LockId::Emoji}));

TEST_F(LevelScoreTest, AMissingMultiplierIsAnErrorEvenWhenLocked) {
    LevelScoreController score(Example);
    // The multiplier has to be looked up before the lock is considered: an early 0 for a locked
    // objective would hide the missing entry.
    Locks->Locked.insert(LockId::ClientsGoal);
    try {
        (void)score.GetEarnedScore(Objective::CLIENTS, Goals(false));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Can't find score multiplier for ObjectiveType `CLIENTS`");
    }
    // The raw score has no lock, so a caller must handle an empty optional here.
    EXPECT_FALSE(LevelScoreController::GetLockIdByObjective(Objective::SCORE).has_value());
    EXPECT_TRUE(score.IsUnocked(Objective::NO_TRASH));
}

TEST_F(LevelScoreTest, WithoutOwnMultipliersTheDefinitionsAreRead) {
    Quarvel::Core::GameState state;
    Quarvel::Core::DefsController defs(state);
    // Needed before the multiplier is read: a controller built without its own multipliers answers
    // from these definitions.
    defs.Init();
    LevelScoreController score;
    const auto* likes = defs.DefsHolder().CustomerOrderDefs.ScoreByGoal.Find(Objective::LIKES);
    ASSERT_NE(likes, nullptr);
    EXPECT_EQ(score.GetScoreMultiplierByObjective(Objective::LIKES), *likes);
    score.Reset();
}

} // namespace
} // namespace QuarvelTest
