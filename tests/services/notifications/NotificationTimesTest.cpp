#include "services/notifications/NotificationTestSupport.h"

#include "engine/notifications/LocalTime.h"
#include "services/notifications/NotificationTimes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace QuarvelTest {
namespace {

using Engine::FixedZoneLocalTime;
using Engine::ILocalTime;
using Quarvel::State::Notifications::NotificationTimes;
using namespace std::chrono_literals;

const FixedZoneLocalTime Greenwich{0s};
const FixedZoneLocalTime HalfHour{5h + 30min};

TEST(NotificationTimesTest, TheNextMorningCountsFromTheGivenTime) {
    struct Case {
        const ILocalTime* Zone;
        ILocalTime::TimePoint From;
        ILocalTime::TimePoint Expected;
    };
    const Case cases[] = {
        {&Greenwich, Utc(2026, 1, 1, 8, 0), Utc(2026, 1, 1, 9, 0)},     // before nine: today
        {&Greenwich, Utc(2026, 1, 1, 9, 0), Utc(2026, 1, 1, 9, 0)},     // at nine: now
        {&Greenwich, Utc(2026, 1, 1, 10, 0), Utc(2026, 1, 2, 9, 0)},    // after nine: tomorrow
        {&Greenwich, Utc(2026, 12, 31, 23, 30), Utc(2027, 1, 1, 9, 0)}, // over the year's end
        {&HalfHour, Utc(2026, 1, 1, 3, 0), Utc(2026, 1, 1, 3, 30)},     // 08:30 local
        {&HalfHour, Utc(2026, 1, 1, 20, 0), Utc(2026, 1, 2, 3, 30)},    // 01:30 local of the 2nd
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationTimes::NextMorning(*c.Zone, c.From), c.Expected);
}

TEST(NotificationTimesTest, FixedTimesAreDaysAheadOfLocalMidnight) {
    struct Case {
        const ILocalTime* Zone;
        int FixedDay;
        int FixedTime;
        ILocalTime::TimePoint Expected;
    };
    const auto now = Utc(2026, 1, 1, 20, 0);
    const Case cases[] = {
        {&Greenwich, 0, 600, Utc(2026, 1, 2, 10, 0)},                                               // tomorrow at 10:00
        {&Greenwich, 1, 600, Utc(2026, 1, 2, 10, 0)}, {&Greenwich, 2, 600, Utc(2026, 1, 3, 10, 0)}, // the day after tomorrow
        {&Greenwich, 1, 1500, Utc(2026, 1, 3, 1, 0)},                                               // minutes past a day roll over
        {&HalfHour, 0, 600, Utc(2026, 1, 3, 4, 30)},                                                // already the 2nd there: the 3rd, 10:00 local
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationTimes::FixedTime(*c.Zone, now, c.FixedDay, c.FixedTime), c.Expected);
}

TEST(NotificationTimesTest, ANightTimeGoesToTheMorningAfterItsOwnTime) {
    struct Case {
        ILocalTime::TimePoint Time;
        ILocalTime::TimePoint Expected;
    };
    const Case cases[] = {
        {Utc(2026, 1, 5, 23, 30), Utc(2026, 1, 6, 9, 0)}, // days ahead of now: its own next morning
        {Utc(2026, 1, 5, 22, 59), Utc(2026, 1, 5, 22, 59)},
        {Utc(2026, 1, 5, 9, 0), Utc(2026, 1, 5, 9, 0)},
        {Utc(2026, 1, 5, 8, 59), Utc(2026, 1, 5, 9, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationTimes::OutOfTheNight(Greenwich, c.Time), c.Expected);
}

// The C library's zone, with daylight saving: the process's TZ is set for the case and restored.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) _saved = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (_saved) setenv("TZ", _saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _saved;
};

TEST_F(SystemZoneTest, TheRealZoneKeepsNineOClockOverTheClockChange) {
    const Engine::SystemLocalTime zone;
    // Summer time starts on 29 March 2026: 09:00 is 08:00 UTC before, 07:00 UTC after.
    EXPECT_EQ(NotificationTimes::NextMorning(zone, Utc(2026, 3, 27, 12, 0)), Utc(2026, 3, 28, 8, 0));
    EXPECT_EQ(NotificationTimes::NextMorning(zone, Utc(2026, 3, 28, 12, 0)), Utc(2026, 3, 29, 7, 0));
    EXPECT_EQ(zone.ToLocal(Utc(2026, 7, 1, 21, 30)).tm_hour, 23);
    EXPECT_FALSE(NotificationTimes::IsDaytime(zone, Utc(2026, 7, 1, 21, 30)));
    EXPECT_EQ(NotificationTimes::FixedTime(zone, Utc(2026, 3, 28, 12, 0), 1, 600), Utc(2026, 3, 29, 8, 0));
}

} // namespace
} // namespace QuarvelTest
