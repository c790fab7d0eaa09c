/*
 * Exercises EventManager::WaitFor, a wait that does nothing until it is stepped and ends after a
 * matching Ping. Some tests step the wait by hand with MoveNext, others start WaitThenCount on the
 * application's runner and read finished after a frame. The first step subscribes a handler; an
 * event does not resume the routine by itself, the next step notices it. Ending, stopping or
 * dropping a wait marks its list entry, and a later Fire or CleanUp takes the marked entry out.
 */
#include "BusTestSupport.h"

#include <ostream>

#include "engine/Routine.h"
#include "engine/SceneManager.h"

#include <memory>
#include <stdexcept>

namespace Ostrel::Events::Tests {
namespace {

// A coroutine's parameters live in its frame, so the filter taken by value lasts across the wait.
// finished is a raw pointer and must outlive the routine's last step.
Engine::Routine WaitThenCount(int* finished, EventManager::Filter<Ping> filter) {
    co_await EventManager::WaitFor<Ping>(std::move(filter));
    ++*finished;
}

// Routines run on the application's runner, so frames drive them as the game does.
class WaitForTest : public BusTest {
protected:
    // StartCoroutine takes the first step before it returns, so the handler is already subscribed
    // when Start is back.
    Engine::RoutineHandle Start(EventManager::Filter<Ping> filter = {}) {
        return App().Routines().StartCoroutine(WaitThenCount(&finished, std::move(filter)));
    }

    int finished = 0;
};

// Neither making a wait nor dropping it unstepped may create the bus.
TEST_F(WaitForTest, NothingHappensBeforeTheFirstStep) {
    auto wait = EventManager::WaitFor<Ping>();
    EXPECT_FALSE(EventManager::Exists());
    wait.reset();
    EXPECT_FALSE(EventManager::Exists());
}

struct WaitCase {
    const char* Name;
    // A null filter accepts any Ping.
    EventManager::Filter<Ping> Filter;
    std::vector<int> Fired; // values fired after the first step, before the next frame
    bool FinishesNextFrame;
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.Name; }

class WaitForCaseTest : public WaitForTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForCaseTest, FinishesOneStepAfterAMatchingEvent) {
    Start(GetParam().Filter);
    EXPECT_EQ(PingCount(), 1u) << "subscribed at the first step";
    for (int value : GetParam().Fired) EventManager::Fire(Ping{value});
    EXPECT_EQ(finished, 0) << "never inside the delivery";
    // The routine resumes on this frame, and the three frames after it show that finished does not
    // grow again. With 1, 7, 2 and a filter for 7, the later 2 does not undo the match and
    // finished ends at 1.
    App().Frame();
    EXPECT_EQ(finished, GetParam().FinishesNextFrame ? 1 : 0);
    App().RunFrames(3);
    EXPECT_EQ(finished, GetParam().FinishesNextFrame ? 1 : 0);
    EXPECT_EQ(LivePingCount(), GetParam().FinishesNextFrame ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Bus, WaitForCaseTest,
                         ::testing::Values(WaitCase{"NoFilterAnyEvent", nullptr, {0}, true}, WaitCase{"NoEventKeepsWaiting", nullptr, {}, false},
                                           WaitCase{"FilterRejects", [](const Ping& p) { return p.Value == 7; }, {1, 2}, false},
                                           WaitCase{"FilterMatchesAmongOthers", [](const Ping& p) { return p.Value == 7; }, {1, 7, 2}, true},
                                           WaitCase{"SeveralMatchesCountOnce", nullptr, {1, 2, 3}, true}),
                         [](const ::testing::TestParamInfo<WaitCase>& param) { return std::string(param.param.Name); });

TEST_F(WaitForTest, EventsBeforeTheFirstStepAreMissed) {
    EventManager::Fire(Ping{});
    auto wait = EventManager::WaitFor<Ping>();
    // Both steps return true: the first one only subscribes, and the earlier Ping is not replayed
    // to it.
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_TRUE(wait->MoveNext());
}

TEST_F(WaitForTest, TheFirstStepNeverFinishesEvenWhenTheEventComesAtOnce) {
    auto wait = EventManager::WaitFor<Ping>();
    EXPECT_TRUE(wait->MoveNext());
    EventManager::Fire(Ping{});
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_FALSE(wait->MoveNext()) << "a finished wait stays finished";
    // The entry is only marked here; the next Fire removes it, so PingCount then drops to 0.
    EXPECT_EQ(List<Ping>()->MarkedCount(), 1u) << "unsubscribed once";
    EventManager::Fire(Ping{});
    EXPECT_EQ(PingCount(), 0u);
}

TEST_F(WaitForTest, TwoWaitersHoldTwoEntriesAndOneEventFinishesBoth) {
    Start();
    Start();
    EXPECT_EQ(PingCount(), 2u);
    EventManager::Fire(Ping{});
    App().Frame();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(LivePingCount(), 0u);
}

TEST_F(WaitForTest, AWaitFirstSteppedInsideADeliveryIsReachedByIt) {
    std::vector<std::string> calls;
    Probe starter(calls, "starter");
    std::unique_ptr<Engine::IEnumerator> wait;
    starter.OnCall = [&] {
        // Only the first call makes the wait; a second one would replace, and so drop, the wait
        // under test.
        if (wait) return;
        wait = EventManager::WaitFor<Ping>();
        wait->MoveNext();
    };
    EventManager::Subscribe<Ping>(&starter, starter.Action());
    EventManager::Fire(Ping{});
    // False without a second Fire: the handler added during the delivery received that same Ping.
    EXPECT_FALSE(wait->MoveNext());
}

TEST_F(WaitForTest, ResetIsNotSupported) {
    auto wait = EventManager::WaitFor<Ping>();
    EXPECT_THROW(wait->Reset(), std::logic_error);
}

TEST_F(WaitForTest, AWaitingRoutineSurvivesTheSceneLoadSweep) {
    App().Scenes().RegisterScene(0, "Level", nullptr);
    Start();
    App().Scenes().LoadSceneNow(0);
    // The entry is still listed after the load, so the Ping below can finish the routine.
    EXPECT_EQ(PingCount(), 1u);
    EventManager::Fire(Ping{});
    App().Frame();
    EXPECT_EQ(finished, 1);
}

// A stopped wait takes its handler with it instead of leaving it in the list for good.
TEST_F(WaitForTest, AStoppedWaitUnsubscribes) {
    const auto handle = Start();
    App().Frame();
    App().Routines().StopCoroutine(handle);
    // Stopping leaves the entry in the list with a mark on it, and the Fire below takes it out.
    ASSERT_EQ(List<Ping>()->Actions().size(), 1u);
    EXPECT_EQ(List<Ping>()->MarkedCount(), 1u);
    EventManager::Fire(Ping{});
    EXPECT_EQ(PingCount(), 0u);
    App().Frame();
    EXPECT_EQ(finished, 0);
}

TEST_F(WaitForTest, ADroppedWaitUnsubscribes) {
    auto wait = EventManager::WaitFor<Ping>();
    wait->MoveNext();
    wait.reset();
    EventManager::Instance().CleanUp();
    EXPECT_EQ(PingCount(), 0u);
}

TEST_F(WaitForTest, AWaitDroppedAfterTheBusEndedTouchesNothing) {
    auto wait = EventManager::WaitFor<Ping>();
    wait->MoveNext();
    Engine::Application::Shutdown();
    // The wait outlives the bus here, and its cleanup must not create a new one.
    wait.reset();
    EXPECT_FALSE(EventManager::Exists());
}

} // namespace
} // namespace Ostrel::Events::Tests
