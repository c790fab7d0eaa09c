/*
 * Checks ticking, completion, period counting and restarting of a timer against a clock that tests
 * move by hand. The fixture installs a fake game clock before each test, and a timer works out its
 * answers from the clock at the time of the call, so moving Now changes what an existing timer
 * reports. The last test uses no fixture and shows the fallback to the engine's clock.
 */
#include "meta/OffTimer.h"
#include "meta/GameClock.h"

#include "engine/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Ostrel::State::Common::TimeDelta;
using Quarvel::Core::State::GameClock;
using Quarvel::Core::State::IGameClock;
using Quarvel::Core::State::OffTimer;
using Quarvel::Core::Utils::DateTime;

// Zone time runs three hours ahead of Now, so a timer that reads the wrong one of the two misses
// by hours.
class FakeGameClock final : public IGameClock {
public:
    DateTime Now = DateTime::FromParts(2026, 3, 1, 12, 0);
    TimeDelta ZoneOffset = TimeDelta::FromHours(3);
    bool Available = true;

    DateTime InterpolatedTime() const override { return Now; }
    DateTime TimeZoneTime() const override { return Now + ZoneOffset; }
    bool IsAvailable() const override { return Available; }
};

class OffTimerTest : public ::testing::Test {
protected:
    void SetUp() override { GameClock::Set(_clock); }
    void TearDown() override { Engine::Application::Shutdown(); }

    // Counts back from the present Now, so the same argument gives another time once the clock has
    // moved.
    DateTime MinutesAgo(float minutes) const { return _clock->Now - TimeDelta::FromMin(minutes); }

    std::shared_ptr<FakeGameClock> _clock = std::make_shared<FakeGameClock>();
};

TEST_F(OffTimerTest, AStoppedTimerNeitherTicksNorCompletes) {
    OffTimer timer = OffTimer::Zero();
    _clock->Now = _clock->Now + TimeDelta::FromSec(10);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FALSE(timer.IsTicking());
    EXPECT_FALSE(timer.IsComplete());
    // Time left is not clamped at zero: a zero-length timer is at minus ten seconds after ten
    // seconds, yet does not count as complete.
    EXPECT_EQ(timer.TimeLeft(), TimeDelta::FromSec(-10));
    EXPECT_EQ(timer.Check(), 0);
}

TEST_F(OffTimerTest, AnEndAtExactlyNowIsNeitherTickingNorComplete) {
    OffTimer timer(MinutesAgo(5), TimeDelta::FromMin(5));
    EXPECT_FALSE(timer.IsTicking());
    EXPECT_FALSE(timer.IsComplete());
    EXPECT_FALSE(timer.TryComplete());
    // Both comparisons are strict, so one millisecond past the end is enough. TryComplete then
    // also stops the timer.
    _clock->Now = _clock->Now + TimeDelta::FromMsLong(1);
    EXPECT_TRUE(timer.TryComplete());
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(OffTimerTest, CheckCountsWholePeriodsOnceAndKeepsThePartialOne) {
    // 95 minutes are three periods of 30 plus 5: Check returns 3 and moves the start on by 90
    // minutes, which leaves 25 to the next tick.
    OffTimer timer(MinutesAgo(95), TimeDelta::FromMin(30));
    EXPECT_EQ(timer.Check(), 3);
    EXPECT_EQ(timer.StartTime, MinutesAgo(5));
    EXPECT_EQ(timer.NextTickDelta(), TimeDelta::FromMin(25));
    EXPECT_EQ(timer.Check(), 0);

    // Exactly two periods ago: the second period ends now, which is not before now.
    OffTimer exact(MinutesAgo(60), TimeDelta::FromMin(30));
    EXPECT_EQ(exact.Check(), 1);

    _clock->Available = false;
    OffTimer unavailable(MinutesAgo(95), TimeDelta::FromMin(30));
    EXPECT_EQ(unavailable.Check(), 0);
}

TEST_F(OffTimerTest, StartsReadTheClockTheTimerWasToldTo) {
    OffTimer timer;
    timer.UseTimeZone = true;
    timer.PostInit(TimeDelta::FromMin(10)); // stopped: starts at the timer's own (zone) time
    EXPECT_EQ(timer.StartTime, _clock->TimeZoneTime());
    timer.Start(TimeDelta::FromMin(10)); // always the UTC game time
    EXPECT_EQ(timer.StartTime, _clock->Now);

    OffTimer running(MinutesAgo(2), TimeDelta::FromMin(10));
    running.PostInit(TimeDelta::FromMin(20)); // a running period keeps its start
    EXPECT_EQ(running.StartTime, MinutesAgo(2));
    // The earlier PostInit took the new length: 20 minus the 2 elapsed is 18, and 5 more make 23.
    running.IncreaseDelta(TimeDelta::FromMin(5));
    EXPECT_EQ(running.TimeLeft(), TimeDelta::FromMin(23));
    // The argument is in hours: a quarter takes 15 minutes off the 23 left.
    running.PlusTime(0.25F);
    EXPECT_EQ(running.TimeLeft(), TimeDelta::FromMin(8));
}

TEST(OffTimerWithoutClockTest, ReadsTheDeviceClockAndGrantsNothing) {
    auto device = std::make_shared<Engine::FakeClock>();
    // Must precede the timer, whose constructor reads the clock for its start.
    Engine::Application::Instance().SetClock(device);
    OffTimer timer(TimeDelta::FromSec(1));
    EXPECT_EQ(timer.StartTime, DateTime::FromTimePoint(device->UtcNow()));
    device->AdvanceSeconds(5);
    EXPECT_TRUE(timer.IsComplete());
    EXPECT_FALSE(OffTimer::IsAvailable());
    EXPECT_EQ(timer.Check(), 0);
    // No fixture does this here, and the fake device clock must not outlive the test.
    Engine::Application::Shutdown();
}

} // namespace
