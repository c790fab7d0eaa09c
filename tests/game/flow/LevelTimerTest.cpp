/*
 * Checks how a remaining time and a level length become the timer's texts and fill share, one
 * table row per case.
 */
#include "game/flow/LevelTimer.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Game::LevelTimer;
using TimeDelta = Ostrel::State::Common::TimeDelta;

struct TimerCase {
    const char* Name;
    double LeftSec;
    double LengthSec;
    const char* Minutes;
    const char* Seconds;
    float Fill;
};

class LevelTimerViewTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(LevelTimerViewTest, ShowsMinutesTwoDigitSecondsAndTheShareLeft) {
    const auto& c = GetParam();
    // Converts seconds to whole ticks, so fractions such as 0.4 s survive into the fill.
    const auto view = LevelTimer::Compose(TimeDelta::FromSpan(static_cast<std::int64_t>(c.LeftSec * TimeDelta::TicksPerSecond)), c.LengthSec);
    EXPECT_EQ(view.Minutes, c.Minutes);
    EXPECT_EQ(view.Delimiter, ":");
    EXPECT_EQ(view.Seconds, c.Seconds);
    EXPECT_FLOAT_EQ(view.Fill, c.Fill);
}

// Minutes wrap at the hour: 3725 s is 62 min 5 s and shows "2" and "05". A negative time shows
// zeros, and a zero length gives fill 0 instead of a division by zero. At 0.4 s the text reads
// 0:00 while the fill is still above zero.
INSTANTIATE_TEST_SUITE_P(Spans, LevelTimerViewTest,
                         ::testing::Values(TimerCase{"SixtyFiveOfNinety", 65.0, 90.0, "1", "05", 65.0f / 90.0f},
                                           TimerCase{"Full", 90.0, 90.0, "1", "30", 1.0f},
                                           TimerCase{"UnderASecond", 0.4, 90.0, "0", "00", 0.4f / 90.0f},
                                           TimerCase{"Negative", -3.5, 90.0, "0", "00", 0.0f}, TimerCase{"NoLength", 30.0, 0.0, "0", "30", 0.0f},
                                           TimerCase{"PastAnHourShowsTheMinutesPart", 3725.0, 4000.0, "2", "05", 3725.0f / 4000.0f}),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest
