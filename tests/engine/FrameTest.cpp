/*
 * Runs the application a counted number of frames at a time and checks what each frame did: the
 * order of phases, the time values, the work queued for the main thread and the reset at shutdown.
 * Frames advance by a fixed 1/60 s, so a number of frames stands for a span of time, except where
 * a test switches to measured time. The log and random tests at the end need no frames and use
 * plain TEST.
 */
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "support/TestWorld.h"

#include <chrono>
#include <thread>

using namespace Engine;

namespace {

using FrameTest = QuarvelTest::TestWorld;

TEST_F(FrameTest, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> order;
    // Listed out of order on purpose, so that running the steps in the order of registration would
    // fail the test.
    const std::vector<std::pair<FramePhase, std::string>> phases = {
        {FramePhase::Render, "render"},       {FramePhase::Input, "input"},         {FramePhase::SceneLoad, "scene"},
        {FramePhase::Time, "time"},           {FramePhase::Destroy, "destroy"},     {FramePhase::Update, "update"},
        {FramePhase::Animation, "animation"}, {FramePhase::Tickables, "tickables"}, {FramePhase::LateUpdate, "late"},
        {FramePhase::Routines, "routines"},
    };
    for (const auto& [phase, name] : phases) App().AddSystem(phase, [&order, n = name] { order.push_back(n); });
    // Posted last but expected first: the queue is drained before the input phase.
    App().MainThread().Post([&] { order.push_back("posted"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "input", "time", "update", "tickables", "routines", "late", "animation", "destroy", "scene",
                                               "render"}));
}

// Steps change the phase they run in: one removes itself and a later one, one adds a step
// (enough to make the list grow and move). Removed steps stop at once; added ones start next frame.
TEST_F(FrameTest, StepsAddedOrRemovedDuringAPhaseTakeEffectInOrder) {
    std::vector<std::string> order;
    // Both ids are captured by reference and read only when the steps run, by which time AddSystem
    // has returned and filled them in.
    Application::SystemId later = 0;
    Application::SystemId self = 0;
    self = App().AddSystem(FramePhase::Update, [&] {
        order.push_back("self");
        // The step goes on to read its captures after removing itself, so its callable has to
        // outlive its own removal until it returns.
        App().RemoveSystem(self);
        App().RemoveSystem(later);
    });
    App().AddSystem(FramePhase::Update, [&] {
        order.push_back("adder");
        // In the first frame order holds "self" and "adder", so 64 steps are added. In the second,
        // "adder" makes the size 3 and nothing more is added; of the 64, only the one with i == 0
        // writes.
        if (order.size() < 3)
            for (int i = 0; i < 64; ++i)
                App().AddSystem(FramePhase::Update, [&order, i] {
                    if (i == 0) order.push_back("added");
                });
    });
    later = App().AddSystem(FramePhase::Update, [&] { order.push_back("later"); });
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"self", "adder", "adder", "added"}));
}

TEST_F(FrameTest, AMeasuredFrameTimeIsClampedAfterAStall) {
    App().SetFixedDeltaTime(std::nullopt);
    App().MaximumDeltaTime = 0.1f;
    Frames(1); // the first measured frame has no predecessor
    // 150 ms is longer than the 0.1 s limit, so the exact limit is expected whatever the machine's
    // speed.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Frames(1);
    EXPECT_FLOAT_EQ(App().TimeValues().UnscaledDeltaTime, 0.1f);
}

TEST_F(FrameTest, ScaledAndUnscaledTime) {
    Frames(60);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-4);
    Time::SetTimeScale(0.0f);
    // At scale 0 these 30 frames move only the unscaled side: scaled time stays at 60/60 = 1.0 s
    // while real time reaches 90/60 = 1.5 s.
    Frames(30);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 60, 1e-6);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.5, 1e-4);
    EXPECT_EQ(Time::FrameCount(), 90);

    // The forced step replaces the fixed one before scaling: 2.5 s at scale 2 gives a delta of 5.
    App().SetNextDeltaTime(2.5f);
    Time::SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 5.0f);
}

TEST_F(FrameTest, FakeClockMovesOnlyWhenToldOrFollowingFrames) {
    const auto start = Clock->UtcNow();
    Frames(10);
    EXPECT_EQ(Clock->UtcNow(), start);
    Clock->FollowFrames = true;
    App().RunSeconds(2.0);
    EXPECT_NEAR(std::chrono::duration<double>(Clock->UtcNow() - start).count(), 2.0, 1e-3);
    Clock->SetOffset(std::chrono::hours{3});
    EXPECT_EQ(Clock->LocalNow() - Clock->UtcNow(), std::chrono::hours{3});
}

TEST_F(FrameTest, MainThreadQueueRunsWorkPostedFromOtherThreadsOnTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { App().MainThread().Post([&] { ++ran; }); });
    // Joining first means the post has surely finished, so a count of 0 shows that posting does
    // not run the work.
    worker.join();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    // Work posted while draining waits for the next frame.
    App().MainThread().Post([&] { App().MainThread().Post([&] { ran += 10; }); });
    // The outer work runs here and only queues the inner one, so ran goes 1, 1, 11. Draining until
    // the queue is empty would never end for work that posts itself again.
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(1);
    EXPECT_EQ(ran, 11);
}

TEST_F(FrameTest, ShutdownRunsResetHooksAndStartsAfresh) {
    GameObject::Create("x");
    Frames(3);
    Application::Shutdown();
    EXPECT_FALSE(Application::Exists());
    EXPECT_EQ(Time::FrameCount(), 0);
    // App() brings up a new application after the shutdown, and its active scene does not hold
    // "x".
    EXPECT_TRUE(App().Scenes().ActiveScene().RootObjects().empty());
}

TEST(LogTest, CaptureSeesLevelsAndFragments) {
    ScopedLogCapture capture;
    Log::Info("GameState.Load() ok");
    // With no arguments the text is kept as it stands, braces included; the error below has one
    // and is formatted.
    Log::Warning("SceneSingleton({0}) already created!");
    Log::Error("GameState.Load() Error: {}", "broken");
    EXPECT_EQ(capture->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Error: broken"));
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "SceneSingleton({0})"));
    EXPECT_FALSE(capture->Contains(LogLevel::Info, "broken"));
}

TEST(RandomTest, RangesAndSeeding) {
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(3, 6));
    bool sawLow = false;
    bool sawHigh = false;
    // The seed is fixed, so these draws are the same on each run and seeing both ends is not a
    // matter of luck.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        // The upper bound of a whole-number range is left out: Range(3, 6) gives 3, 4 or 5.
        ASSERT_LE(v, 5);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 2), 4);
    // Seeding again replays the first ten numbers, however many were drawn in between.
    Random::Seed(7);
    for (int expected : first) EXPECT_EQ(Random::Range(3, 6), expected);
}

} // namespace
