/*
 * Checks that the game stands still while at least one holder asks for it. Every test watches
 * three things together: IsPaused, the engine's time scale and the Game_Paused events, which are
 * journaled as "paused" or "running".
 */
#include "TimeControllerTestSupport.h"

#include "engine/Time.h"
#include "events/TimeEvents.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::PauseController;
using Quarvel::Events::Game_Paused;

class PauseControllerTest : public CoreControllerWorld {
protected:
    void SetUp() override {
        CoreControllerWorld::SetUp();
        Start({"pause"});
        Record<Game_Paused>([](const Game_Paused& e) { return e.isPaused ? "paused" : "running"; });
        // Marks the end of the start-up entries, so that Events returns only what the test itself
        // caused.
        from = Log.size();
    }
    PauseController& Pause() { return *PauseController::Instance(); }
    Journal Events() const { return Since(from); }

    // Only the addresses of a and b matter; they tell the holders apart.
    int a = 0, b = 0;
    std::size_t from = 0;
};

// Holds are not counted per holder: two PauseBy calls with the same address are undone by one
// UnpauseBy, and each change of state fires a single event.
TEST_F(PauseControllerTest, OneReleaseRemovesEveryHoldOfThatHolder) {
    Pause().PauseBy(&a);
    Pause().PauseBy(&a);
    EXPECT_TRUE(Pause().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Pause().UnpauseBy(&a);
    EXPECT_FALSE(Pause().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Events(), (Journal{"paused", "running"}));
}

TEST_F(PauseControllerTest, NestedHoldersResumeOnlyWhenTheLastLetsGo) {
    Pause().PauseBy(&a);
    Pause().PauseBy(&b);
    Pause().UnpauseBy(&a);
    EXPECT_TRUE(Pause().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Events(), (Journal{"paused"}));
    int stranger = 0;
    // Releasing a holder that never paused changes nothing and fires nothing.
    Pause().UnpauseBy(&stranger);
    EXPECT_TRUE(Pause().IsPaused());
    EXPECT_EQ(Events(), (Journal{"paused"}));
    Pause().UnpauseBy(&b);
    EXPECT_FALSE(Pause().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Events(), (Journal{"paused", "running"}));
}

// A release sets the scale to 1 even when nothing was paused, so a scale of 0.5 set elsewhere is
// lost. No event follows because the paused state did not change.
TEST_F(PauseControllerTest, ReleasingWhileRunningRestoresTheScaleWithoutAnEvent) {
    Engine::Time::SetTimeScale(0.5f);
    Pause().UnpauseBy(&a);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Engine::Time::SetTimeScale(0.5f);
    Pause().UnpauseAll();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Events().empty());
}

TEST_F(PauseControllerTest, UnpauseAllAndResetLeaveTheGameRunning) {
    Pause().PauseBy(&a);
    Pause().PauseBy(&b);
    Pause().UnpauseAll();
    EXPECT_FALSE(Pause().IsPaused());
    // Two holders released together give one "running", not two.
    EXPECT_EQ(Events(), (Journal{"paused", "running"}));

    Pause().PauseBy(&a);
    // The reference is taken first because Instance() is null once Reset has run.
    PauseController& pause = Pause();
    pause.Reset();
    EXPECT_EQ(PauseController::Instance(), nullptr);
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Events(), (Journal{"paused", "running", "paused", "running"}));
}

// Holds are not part of the save: the element is empty even while one is active.
TEST_F(PauseControllerTest, SavesAnEmptyElement) {
    Pause().PauseBy(&a);
    State->Save();
    EXPECT_NE(Storage->Text.find("<pause/>"), std::string::npos) << Storage->Text;
}

} // namespace
} // namespace QuarvelTest
