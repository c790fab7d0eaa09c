/*
 * Runs the real lives controller on a clock that the tests move by hand: lives coming back over
 * time, unlimited periods, the maximum and damaged saves. A test usually advances Clock and then
 * calls State->Update, which is when the controller acts on the elapsed time. Start empties Log
 * and zeroes Storage->Writes, so later numbers belong to the test's own calls. Advancing the clock
 * before Restart plays the part of time spent with the game closed.
 */
#include "meta/MetaWorld.h"

#include "engine/Log.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::LivesController;
using namespace std::chrono_literals;

template <typename E>
using Action = Ostrel::Events::EventManager::Action<E>;

// The shipped lives: at most 5, one back every 20 minutes.
class LivesControllerTest : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        using namespace Quarvel::Events;
        Ostrel::Events::EventManager::Subscribe<Lives_CountChange>(
            nullptr,
            Action<Lives_CountChange>::FromCallable([this](const Lives_CountChange& e) { Log.push_back(fmt::format("Lives {}", e.Lives)); }));
    }
    void AddRows(GameState::Registrations& rows) override {
        if (WithLocks) {
            rows.push_back(GameState::Constructed<Quarvel::Core::State::LocksController>("locks"));
            rows.push_back(GameState::Constructed<Quarvel::Core::State::ProgressController>("progress"));
        }
        rows.push_back(GameState::Constructed<LivesController>("lives"));
    }
    static LivesController& Lives() { return *LivesController::Instance(); }
    // Start again from what was written last.
    void Restart() { Start(std::string(Storage->Text)); }
    int CountEvents() const {
        return static_cast<int>(std::count_if(Log.begin(), Log.end(), [](const std::string& e) { return e.rfind("Lives ", 0) == 0; }));
    }

    // Read in AddRows, so it has to be set before Start.
    bool WithLocks = false;
};

TEST_F(LivesControllerTest, ANewPlayerStartsFullAndTheFirstDropStartsTheCountdown) {
    Start();
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_TRUE(Lives().IsMaxLives());
    // There is nothing to wait for at the maximum, so the timer stands at zero until the first
    // drop starts it at 20 minutes.
    EXPECT_TRUE(Lives().LiveTimer().IsZero());
    Lives().DropLive();
    EXPECT_EQ(Lives().Lives(), 4);
    EXPECT_EQ(Lives().LiveTimer(), Ostrel::State::Common::TimeDelta::FromMin(20));
    EXPECT_EQ(Storage->Writes, 1);
    // Looks at the written text itself, so the drop must have reached the save and not just the
    // controller.
    EXPECT_EQ(SavedElement("lives").find("lives=\"4\"") != std::string::npos, true) << SavedElement("lives");
}

struct RestoreCase {
    const char* Name;
    // Lives lost from the full 5 before the time passes.
    int Drops;
    int Minutes;
    int Expected;
    bool ViaRestart; // the time passes while the game is closed
};

class LivesRestoreTest : public LivesControllerTest, public ::testing::WithParamInterface<RestoreCase> {};

// The expected count is 5 - Drops plus the whole 20-minute periods in Minutes, at most 5. Three
// drops and 41 minutes give 2 + 2 = 4, and the minute left over adds nothing.
TEST_P(LivesRestoreTest, LivesComeBackOncePerPeriodUpToTheMaximum) {
    const RestoreCase& c = GetParam();
    Start();
    for (int i = 0; i < c.Drops; ++i) Lives().DropLive();
    Clock->Advance(std::chrono::minutes(c.Minutes));
    // The save dates from the last drop, and the clock has already moved on when it is loaded.
    if (c.ViaRestart) Restart();
    // Leaves just the events of the update below. The restart cases expect one as well, so the
    // lives that came back are announced by that update and not during the load.
    Log.clear();
    Engine::ScopedLogCapture capture;
    App().RunFrames(1); // no scene starter: the test drives the update
    State->Update();
    EXPECT_EQ(Lives().Lives(), c.Expected);
    // All elapsed periods count in one step, announced once; a long absence is no warning.
    EXPECT_EQ(CountEvents(), c.Expected > 5 - c.Drops ? 1 : 0);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), 0U);
    // No time has passed since the last update, so periods already counted must not be counted
    // again.
    State->Update();
    EXPECT_EQ(Lives().Lives(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Periods, LivesRestoreTest,
                         ::testing::Values(RestoreCase{"NotYet", 1, 19, 4, false}, RestoreCase{"OnePeriod", 3, 21, 3, false},
                                           RestoreCase{"SeveralPeriods", 3, 41, 4, false}, RestoreCase{"Full", 3, 61, 5, false},
                                           RestoreCase{"PastFull", 3, 65 * 20, 5, false}, RestoreCase{"ClosedForTwoHours", 3, 120, 5, true},
                                           RestoreCase{"ClosedForOnePeriod", 2, 21, 4, true}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(LivesControllerTest, UnlimitedTimeAddsUpFillsTheLivesAndEndsFull) {
    Start();
    Lives().DropLive();
    Lives().DropLive();
    Lives().AddUnlimitedTime(60);
    Clock->Advance(10min);
    // 50 of the first 60 minutes are left, and the new 60 are added to them, which gives the 110
    // checked below. A period counted from now would give 60.
    Lives().AddUnlimitedTime(60);
    EXPECT_TRUE(Lives().IsUnlimited());
    // Two lives were missing when the period began; it fills them at once.
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Lives().UnlimitedTimer(), Ostrel::State::Common::TimeDelta::FromMin(110));
    // Starts and wins change nothing while unlimited.
    Lives().DropLive();
    Lives().RestoreDroppedLive();
    EXPECT_EQ(Lives().Lives(), 5);

    // Reloaded, the period goes on from where it was.
    Restart();
    EXPECT_TRUE(Lives().IsUnlimited());
    // The clock stood still during the restart, so all 110 minutes remain.
    EXPECT_EQ(Lives().UnlimitedTimer(), Ostrel::State::Common::TimeDelta::FromMin(110));

    // One minute more than remains. After that update a drop costs a life again.
    Clock->Advance(111min);
    State->Update();
    EXPECT_FALSE(Lives().IsUnlimited());
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_TRUE(Lives().UnlimitedTimer().IsZero());
    Lives().DropLive();
    EXPECT_EQ(Lives().Lives(), 4);
}

TEST_F(LivesControllerTest, AddingAndRestoringStopAtTheMaximum) {
    Start();
    Log.clear();
    Lives().AddLive();
    // Adding at the maximum does nothing at all, neither an event nor a write, unlike the restore
    // that follows.
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Storage->Writes, 0);
    Lives().RestoreDroppedLive(); // at the maximum: announced and saved, count unchanged
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(CountEvents(), 1);
    EXPECT_EQ(Storage->Writes, 1);
    Lives().DropLive();
    // Below the maximum the added life counts: 5 - 1 + 1 = 5.
    Lives().AddLive();
    EXPECT_EQ(Lives().Lives(), 5);
}

TEST_F(LivesControllerTest, StartsCostNothingWhileTheLobbyIsLocked) {
    WithLocks = true;
    Start(); // level 0: the lobby opens at level 1
    Lives().DropLive();
    EXPECT_EQ(Lives().Lives(), 5);
    // The drop is left out completely, so nothing is saved either.
    EXPECT_EQ(Storage->Writes, 0);
}

struct LivesLoadCase {
    const char* Name;
    // The complete lives element, which the test puts straight under the root.
    const char* Element;
    int Lives;
    bool Unlimited;
    int Warnings;
};

class LivesLoadTest : public LivesControllerTest, public ::testing::WithParamInterface<LivesLoadCase> {};

// Counts outside the range are brought back into it: 9 loads as 5 and -3 as 0. An unlimited flag
// whose timer is missing or has no length is dropped, while one with a running timer is kept.
TEST_P(LivesLoadTest, DamagedRecordsLoadSoundWithOneWarningEach) {
    const LivesLoadCase& c = GetParam();
    // Created before Start, so it catches the warnings of the load.
    Engine::ScopedLogCapture capture;
    Start(std::string(R"(<root version="4">)") + c.Element + "</root>");
    EXPECT_EQ(Lives().Lives(), c.Lives);
    EXPECT_EQ(Lives().IsUnlimited(), c.Unlimited);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), static_cast<std::size_t>(c.Warnings)) << SavedElement("lives");
    // Whatever was loaded, an hour later nothing stays unlimited for ever.
    Clock->Advance(3h);
    State->Update();
    EXPECT_FALSE(Lives().IsUnlimited());
    // Three hours hold nine periods of 20 minutes, enough to fill up even from 0.
    EXPECT_EQ(Lives().Lives(), 5);
}

// 1767225600 is the test clock's start.
INSTANTIATE_TEST_SUITE_P(
    Saves, LivesLoadTest,
    ::testing::Values(
        LivesLoadCase{
            "Sound",
            R"(<lives start_time="1767225600" delta_time="1200000" lives="3" unlimited="False"><unlimited start_time="1767225600" delta_time="0"/></lives>)",
            3, false, 0},
        LivesLoadCase{"AboveMaximum", R"(<lives start_time="1767225600" delta_time="1200000" lives="9"/>)", 5, false, 1},
        LivesLoadCase{"BelowZero", R"(<lives start_time="1767225600" delta_time="1200000" lives="-3"/>)", 0, false, 1},
        LivesLoadCase{"NegativeRestoreTimer", R"(<lives start_time="1767225600" delta_time="-5" lives="2"/>)", 2, false, 1},
        LivesLoadCase{"UnlimitedWithoutTimer", R"(<lives start_time="1767225600" delta_time="1200000" lives="5" unlimited="True"/>)", 5, false, 1},
        LivesLoadCase{"UnlimitedWithStoppedTimer", R"(<lives lives="5" unlimited="True"><unlimited start_time="1767225600" delta_time="0"/></lives>)",
                      5, false, 1},
        LivesLoadCase{"UnlimitedRunning", R"(<lives lives="5" unlimited="True"><unlimited start_time="1767225600" delta_time="3600000"/></lives>)", 5,
                      true, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest
