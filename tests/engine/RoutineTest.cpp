/*
 * Checks the coroutine runner: when a routine's steps run, how waits and nested steps hand control
 * back, and how a routine ends by finishing, throwing or being stopped. The routines report
 * through references or pointers to variables of the test or the component, which must live as
 * long as the routine does. Starting a routine runs it up to its first wait, and Frames then
 * carries it on.
 */
#include "engine/Routine.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

#include <stdexcept>

using namespace Engine;

namespace {

class RoutineTest : public QuarvelTest::TestWorld {
protected:
    static RoutineRunner& Runner() { return App().Routines(); }
};

// Adds 1 per step and 100 at the end, so the count tells both how far it got and whether it
// finished: with two frames it goes 1, 2, 102.
Routine CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await NextFrame{};
    }
    counter += 100;
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrame) {
    int counter = 0;
    const auto handle = Runner().StartCoroutine(CountFrames(counter, 2));
    EXPECT_EQ(counter, 1);
    Frames(1);
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(Runner().IsRunning(handle));
    Frames(1);
    EXPECT_EQ(counter, 102);
    EXPECT_FALSE(Runner().IsRunning(handle));
}

Routine WaitScaled(bool& done, float seconds) {
    co_await WaitForSeconds{seconds};
    done = true;
}
Routine WaitReal(bool& done, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhilePausedRealtimeWaitsGoOn) {
    bool scaled = false;
    bool real = false;
    Runner().StartCoroutine(WaitScaled(scaled, 0.5f));
    Runner().StartCoroutine(WaitReal(real, 0.5f));
    Time::SetTimeScale(0.0f);
    // A full second of real time, twice the wait, while scaled time does not move.
    Frames(60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    // Half a second is 30 frames; one more allows for rounding in the summed frame times.
    Frames(31);
    EXPECT_TRUE(scaled);
}

// MoveNext is true on the first call and false on the second. The count is kept outside, so it can
// be read after the enumerator is gone.
struct TwoSteps : IEnumerator {
    int* Steps;
    explicit TwoSteps(int* steps) : Steps(steps) {}
    bool MoveNext() override { return ++*Steps < 2; }
};

Routine CountFramesInner(std::vector<std::string>& log) {
    co_await NextFrame{};
    log.push_back("inner");
}

// Frame one makes the second move, which ends the enumerator; the routine goes on at once and
// enters the inner one, which waits. Frame two ends the inner routine and the outer one with it,
// so no frame is lost at either return.
Routine Outer(std::vector<std::string>& log, int& steps) {
    log.push_back("before");
    co_await std::unique_ptr<IEnumerator>(std::make_unique<TwoSteps>(&steps));
    log.push_back("after-steps");
    co_await CountFramesInner(log);
    log.push_back("after-inner");
}

TEST_F(RoutineTest, NestedStepsResumeTheOuterRoutineInTheStepTheyEnd) {
    std::vector<std::string> log;
    int steps = 0;
    Runner().StartCoroutine(Outer(log, steps));
    EXPECT_EQ(steps, 1); // the nested step made its first move at once
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    Frames(1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after-steps"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after-steps", "inner", "after-inner"}));
}

struct Guard {
    bool* Closed;
    ~Guard() { *Closed = true; }
};

// The loop never ends, so only destroying the coroutine's frame can run the guard's destructor.
Routine HoldGuard(bool& closed) {
    Guard guard{&closed};
    while (true) co_await NextFrame{};
}

TEST_F(RoutineTest, StoppingDestroysTheFrameSoScopesClose) {
    bool closed = false;
    const auto handle = Runner().StartCoroutine(HoldGuard(closed));
    Frames(2);
    EXPECT_FALSE(closed);
    Runner().StopCoroutine(handle);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Runner().IsRunning(handle));
}

// The wait comes first so that the exception is thrown during a frame and not inside
// StartCoroutine.
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
    ScopedLogCapture capture;
    const auto handle = Runner().StartCoroutine(Throws());
    Frames(1);
    EXPECT_FALSE(Runner().IsRunning(handle));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "boom"));
}

struct Host : Component {
    bool Closed = false;
    void Begin() { StartRoutine(HoldGuard(Closed)); }
};

TEST_F(RoutineTest, ComponentRoutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
    auto go = GameObject::Create("host");
    auto host = go->AddComponent<Host>();
    host->Begin();
    go->SetActive(false);
    EXPECT_TRUE(host->Closed);

    go->SetActive(true);
    // The guard only ever sets the flag, so it must be cleared before the second routine can prove
    // anything.
    host->Closed = false;
    host->Begin();
    Object::Destroy(go);
    // Deactivation closed the routine at once; destruction is checked after a frame has run.
    Frames(1);
    EXPECT_TRUE(host->Closed);
    EXPECT_EQ(Runner().Count(), 0u);
}

// The handle is taken by reference because it is known only once StartCoroutine returns. The first
// wait puts the read after that assignment.
Routine StopsItself(RoutineRunner& runner, RoutineHandle& self, bool& closed) {
    Guard guard{&closed};
    co_await NextFrame{};
    // The routine is running here, and a coroutine may be destroyed only while suspended, so its
    // frame has to last until the next wait.
    runner.StopCoroutine(self);
    co_await NextFrame{};
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    bool closed = false;
    RoutineHandle self = InvalidRoutine;
    self = Runner().StartCoroutine(StopsItself(Runner(), self, closed));
    Frames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Runner().IsRunning(self));
}

} // namespace
