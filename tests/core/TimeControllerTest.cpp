/*
 * Drives the time controller with a hand-moved wall clock and chosen frame lengths, and checks
 * ticks, time zones, midnights, the cheat offset and saving. Tick events are turned into text in
 * the journal, so a test notes the journal's length, moves time, updates the state and compares
 * the entries added since. The wall clock feeds unscaled ticks and frame time feeds scaled ones.
 * The two advance separately unless a test sets FollowFrames.
 */
#include "TimeControllerTestSupport.h"

#include "core/utils/DateTime.h"
#include "events/TimeEvents.h"
#include "meta/GameClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace QuarvelTest {
namespace {

using Quarvel::Core::PauseController;
using Quarvel::Core::TimeController;
using Quarvel::Core::Utils::DateTime;
using Quarvel::Core::Utils::DateTimeKind;
using Quarvel::Events::ScaledTimeTick;
using Quarvel::Events::UnscaledTimeTick;
using namespace std::chrono_literals;

class TimeControllerTest : public CoreControllerWorld {
protected:
    void SetUp() override {
        CoreControllerWorld::SetUp();
        // Spans count units of 100 ns, so one second reads 10000000.
        Record<UnscaledTimeTick>([](const UnscaledTimeTick& e) { return "unscaled:" + std::to_string(e.Span.count()); });
        // Dividing by 10'000 turns 100 ns units into whole milliseconds and drops the fraction:
        // 1500000 becomes 150ms.
        Record<ScaledTimeTick>([](const ScaledTimeTick& e) { return "scaled:" + std::to_string(e.Span.count() / 10'000) + "ms"; });
    }
    TimeController& Time() { return *TimeController::Instance(); }
    // One frame of the given unscaled length, then the clock's step, as the level starter runs it.
    void Step(float delta, int frames = 1) {
        // This sets the frame length but leaves the wall clock alone, so with FollowFrames off a
        // step cannot bring an unscaled tick due by itself.
        App().SetFixedDeltaTime(delta);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            State->Update();
        }
    }
    // Ticks journaled since `from`, without the storage writes.
    Journal Ticks(std::size_t from) const {
        Journal ticks;
        for (const auto& entry : Since(from))
            if (entry.starts_with("unscaled") || entry.starts_with("scaled")) ticks.push_back(entry);
        return ticks;
    }
};

// FramesPerTick counts the frames up to and including the one that fires; Tick is the journal
// entry expected then.
struct ScaledCase {
    float Delta;
    int FramesPerTick;
    const char* Tick;
};

// With 0.05 the sums run 0.05, 0.10, 0.15 and the third frame fires; with 0.04 they run 0.04,
// 0.08, 0.12. The last round shows that the sum restarts from zero: with 0.1 a tick spans 0.2, and
// a leftover of 0.1 would make both of the next two frames fire instead of one.
TEST_F(TimeControllerTest, ScaledTickFiresOnceMoreThanATenthHasAccumulatedInSinglePrecision) {
    // Sums that reach exactly 0.1 are not over it: the tick waits one more frame.
    for (const ScaledCase c : {ScaledCase{0.05f, 3, "scaled:150ms"}, ScaledCase{0.1f, 2, "scaled:200ms"}, ScaledCase{0.04f, 3, "scaled:120ms"}}) {
        SCOPED_TRACE(c.Delta);
        // Start builds the new GameState before its assignment releases the old one, so the old
        // state is dropped here to keep the two from overlapping.
        State.reset();
        Start({"time"});
        const std::size_t from = Log.size();
        Step(c.Delta, c.FramesPerTick - 1);
        EXPECT_TRUE(Ticks(from).empty());
        Step(c.Delta);
        EXPECT_EQ(Ticks(from), (Journal{c.Tick}));
        Step(c.Delta, c.FramesPerTick);
        EXPECT_EQ(Ticks(from), (Journal{c.Tick, c.Tick}));
    }
}

TEST_F(TimeControllerTest, UnscaledTickFiresOnlyAfterMoreThanOneSecondWithTheFullSpan) {
    Start({"time"});
    const std::size_t from = Log.size();
    Clock->Advance(1s);
    State->Update();
    EXPECT_TRUE(Ticks(from).empty()) << "exactly one second is not more than one";
    Clock->Advance(100ns); // one tick more
    State->Update();
    EXPECT_EQ(Ticks(from), (Journal{"unscaled:10000001"}));
    // The next one counts from this tick; a long absence arrives whole.
    Clock->Advance(3h);
    State->Update();
    // Three hours arrive as a single span of 108000000000 units, not as a series of one-second
    // ticks.
    EXPECT_EQ(Ticks(from).back(), "unscaled:" + std::to_string(std::chrono::duration_cast<Quarvel::Events::TickSpan>(3h).count()));
}

TEST_F(TimeControllerTest, ClockSetBackFiresNothingUntilItPassesTheLastTickAgain) {
    Start({"time"});
    const std::size_t from = Log.size();
    // The mark of the last tick stays where it was when the clock goes back. Moving -10 s and then
    // +11 s ends at mark + 1 s, which is not enough; the extra millisecond makes 1.001 s, or
    // 10010000 units.
    Clock->Advance(-10s);
    State->Update();
    Clock->Advance(11s); // back at the last tick plus one second: not more
    State->Update();
    EXPECT_TRUE(Ticks(from).empty());
    Clock->Advance(1ms);
    State->Update();
    EXPECT_EQ(Ticks(from), (Journal{"unscaled:10010000"}));
}

TEST_F(TimeControllerTest, WhilePausedScaledTicksStopAndUnscaledTicksGoOn) {
    Start({"time", "pause"});
    Clock->FollowFrames = true;
    // The fixture's address identifies who holds the pause, so UnpauseBy must be given the same
    // pointer.
    PauseController::Instance()->PauseBy(this);
    const std::size_t from = Log.size();
    Step(0.05f, 60); // three seconds of frames
    // An unscaled tick needs more than a second, so at 0.05 s a frame it comes after 21 frames.
    // That gives ticks at 1.05 s and 2.10 s; a third would need 3.15 s.
    EXPECT_EQ(Ticks(from).size(), 2u);
    for (const auto& tick : Ticks(from)) EXPECT_TRUE(tick.starts_with("unscaled:")) << tick;

    PauseController::Instance()->UnpauseBy(this);
    const std::size_t resumed = Log.size();
    Step(0.05f, 3);
    // The 18 frames since the last unscaled tick plus these 3 make 1.05 s, so both kinds fall due
    // in the same frame and the scaled one is journaled last. Its 150ms shows that the paused
    // frames added nothing.
    EXPECT_EQ(Ticks(resumed).back(), "scaled:150ms");
}

TEST_F(TimeControllerTest, BothTicksInOneFrameComeUnscaledFirst) {
    Start({"time"});
    const std::size_t from = Log.size();
    // Two frames bring the scaled sum to 0.10, just short of firing. The clock jump is then
    // noticed in the third frame's update, where both ticks are due.
    Step(0.05f, 2);
    Clock->Advance(2s);
    Step(0.05f);
    EXPECT_EQ(Ticks(from), (Journal{"unscaled:20000000", "scaled:150ms"}));
}

struct ZoneCase {
    std::chrono::minutes Offset;
    int Hours;
};

// 5.5 becomes 6 and 10.5 becomes 10, while -3.5 becomes -4 and -2.5 becomes -2. An offset that is
// not a half, such as 5:45, goes to the nearest hour, 6.
TEST_F(TimeControllerTest, TimeZoneOffsetRoundsHalfHoursToTheEvenNeighbour) {
    Start({"time"});
    for (const ZoneCase c : {ZoneCase{5h + 30min, 6}, ZoneCase{10h + 30min, 10}, ZoneCase{-(3h + 30min), -4}, ZoneCase{5h + 45min, 6},
                             ZoneCase{0min, 0}, ZoneCase{-(2h + 30min), -2}}) {
        Clock->SetOffset(c.Offset);
        EXPECT_EQ(Time().TimeZoneHoursOffset(), c.Hours) << c.Offset.count();
    }
}

TEST_F(TimeControllerTest, MidnightsOfTheUtcAndTheLocalDay) {
    // 22:00 UTC on the 10th is 01:00 on the 11th at +3 h. The next local midnight starts the 12th,
    // which in UTC is 21:00 on the 11th, while the next UTC midnight starts the 11th. The local
    // day number is therefore one ahead.
    Clock->Set(DateTime::FromParts(2026, 3, 10, 22, 0, 0, 0, DateTimeKind::Utc).ToTimePoint());
    Clock->SetOffset(3h);
    Start({"time"});
    EXPECT_EQ(Time().TimeZoneTime(), DateTime::FromParts(2026, 3, 11, 1));
    EXPECT_EQ(Time().TimeZoneNextMidnight(), DateTime::FromParts(2026, 3, 11, 21));
    EXPECT_EQ(Time().UtcNextMidnight(), DateTime::FromParts(2026, 3, 11));
    EXPECT_EQ(Time().UtcNextMidnight().Kind, DateTimeKind::Utc);
    EXPECT_EQ(Time().TimeZoneInterpolatedDay(), Time().InterpolatedDay() + 1);
}

TEST_F(TimeControllerTest, CheatOffsetMovesTheGameClockAndIsSaved) {
    Start({"time"});
    const int writes = Storage->Writes;
    const DateTime clean = Time().CleanInterpolatedTime();
    Time().AddTimeCheatHours(2);
    Time().AddTimeCheatMinutes(-1);
    // The test clock stands still, so the clean time is the same before and after the cheats, and
    // the whole difference comes from the offset.
    EXPECT_EQ(Time().InterpolatedTime() - clean, Time().InterpolatedTime() - Time().CleanInterpolatedTime());
    EXPECT_EQ((Time().InterpolatedTime() - Time().CleanInterpolatedTime()).Span, (2h - 1min) / 100ns);
    // Both cheat calls save at once, hence two more writes. The stored offset is in seconds: 7200
    // - 60 = 7140.
    EXPECT_EQ(Storage->Writes, writes + 2);
    EXPECT_NE(Storage->Text.find(R"(<time time_cheat_offset="7140" local_offset="0" inited_local_offset="False")"), std::string::npos)
        << Storage->Text;
    // 30,000 days are 2,592,000,000 seconds, more than a signed 32-bit integer holds. The call
    // throws and leaves the earlier offset in place.
    EXPECT_THROW(Time().AddTimeCheatDays(30'000), std::overflow_error);
    EXPECT_EQ(Time().GetState().TimeCheatOffset, 7140);
}

TEST_F(TimeControllerTest, LoadedOffsetArrivesInTheFirstTickAndLocalOffsetsAreCarried) {
    Storage->Text = R"(<root version="4"><time time_cheat_offset="60" local_offset="17" inited_local_offset="True"/></root>)";
    Start({"time"});
    const std::size_t from = Log.size();
    State->Update();
    // The clock has not moved, so the whole span is the loaded offset: 60 s is 600000000 units.
    // The first update reports it even though no real time has passed.
    EXPECT_EQ(Ticks(from), (Journal{"unscaled:600000000"}));
    State->Save();
    EXPECT_NE(Storage->Text.find(R"(<time time_cheat_offset="60" local_offset="17" inited_local_offset="True")"), std::string::npos) << Storage->Text;
}

TEST_F(TimeControllerTest, IsTheGameClockOfTheCountdownsWhileItLives) {
    Start({"time"});
    const auto* clock = Quarvel::Core::State::GameClock::Current();
    // The cast converts to the interface pointer before comparing, since a base subobject's
    // address may differ from that of the full object.
    ASSERT_EQ(clock, static_cast<const Quarvel::Core::State::IGameClock*>(&Time()));
    EXPECT_TRUE(clock->IsAvailable());
    EXPECT_EQ(clock->InterpolatedTime(), DateTime::FromTimePoint(Clock->UtcNow()));
    State.reset();
    EXPECT_EQ(Quarvel::Core::State::GameClock::Current(), nullptr);
}

} // namespace
} // namespace QuarvelTest
