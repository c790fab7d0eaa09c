/*
 * Checks a time span held as a count of ticks, 10,000 to the millisecond. Factories taking float
 * seconds, minutes or hours round to whole milliseconds, while FromSpan keeps the exact ticks. The
 * tests then cover arithmetic with overflow, the display texts and the XML attribute, which stores
 * milliseconds only. Precision is therefore lost at known points, and several tests mark just
 * where.
 */
#include "core/utils/TimeDelta.h"
#include "core/utils/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Ostrel::State::Common {
namespace {

using Quarvel::Core::Utils::ArgumentException;
using Quarvel::Core::Utils::OverflowException;

// Builds the span from whole ticks, so no float rounding enters the expected texts.
TimeDelta Hms(std::int64_t h, std::int64_t m, std::int64_t s) {
    return TimeDelta::FromSpan(h * TimeDelta::TicksPerHour + m * TimeDelta::TicksPerMinute + s * TimeDelta::TicksPerSecond);
}

TEST(TimeDelta, FactoriesRoundToWholeMillisecondsAwayFromZero) {
    EXPECT_EQ(TimeDelta::FromMin(1.5f).MsLong(), 90'000);
    EXPECT_EQ(TimeDelta::FromHours(0.5f).MsLong(), 1'800'000);
    // 0.0015 s is 1.5 ms and rounds to 2; the negative one goes to -2.
    EXPECT_EQ(TimeDelta::FromSec(0.0015f).MsLong(), 2);
    EXPECT_EQ(TimeDelta::FromSec(-0.0015f).MsLong(), -2);
    EXPECT_EQ(TimeDelta::FromSec(0.1f).Span, 100 * TimeDelta::TicksPerMillisecond);
    EXPECT_EQ(TimeDelta::FromSpan(1999).MsLong(), 0);
    // Reading milliseconds cuts towards zero, unlike the factories: -15,000 ticks are -1.5 ms and
    // give -1.
    EXPECT_EQ(TimeDelta::FromSpan(-15000).MsLong(), -1);
    EXPECT_EQ(TimeDelta::FromMsLong(1500).Sec(), 1.5f);
    // NaN is a bad argument, while a number too large for the tick count is an overflow, so
    // callers see two exception types.
    EXPECT_THROW(TimeDelta::FromSec(std::numeric_limits<float>::quiet_NaN()), ArgumentException);
    EXPECT_THROW(TimeDelta::FromHours(1e30f), OverflowException);
}

TEST(TimeDelta, ArithmeticAndEquality) {
    EXPECT_EQ((TimeDelta::FromMsLong(3'600'000) * 0.5f).MsLong(), 1'800'000);
    EXPECT_EQ((TimeDelta::FromSec(2) + TimeDelta::FromSec(3)).MsLong(), 5000);
    EXPECT_EQ((TimeDelta::FromSec(2) - TimeDelta::FromSec(3)).MsLong(), -1000);
    // Equality compares ticks, so two spans with the same millisecond count can still differ.
    EXPECT_NE(TimeDelta::FromSpan(10'000), TimeDelta::FromSpan(10'001));
    EXPECT_EQ(TimeDelta::FromSpan(10'000).MsLong(), TimeDelta::FromSpan(10'001).MsLong());
    EXPECT_TRUE(TimeDelta::Zero().IsZero());
    EXPECT_THROW(TimeDelta::FromSpan(std::numeric_limits<std::int64_t>::max()) + TimeDelta::FromSpan(1), OverflowException);
    EXPECT_THROW(TimeDelta::FromSpan(std::numeric_limits<std::int64_t>::min()) - TimeDelta::FromSpan(1), OverflowException);
    EXPECT_THROW(TimeDelta::FromMsLong(1'000'000) * std::numeric_limits<float>::infinity(), OverflowException);
    const TimeDelta odd = TimeDelta::FromSpan(0x1'0000'0003);
    // The hash combines the upper and lower 32 bits: here 1 and 3, giving 2.
    EXPECT_EQ(odd.GetHashCode(), 3 ^ 1);
}

TEST(TimeDelta, DisplayFormats) {
    const TimeDelta t = Hms(26, 3, 4);
    EXPECT_EQ(t.Pretty(), "26:03:04");
    // 26 hours are split into 1 day and 2 hours here, while Pretty lets the hours run past 24.
    EXPECT_EQ(t.PrettyWithDays(), "1:02:03:04");
    EXPECT_EQ(t.MinutesSeconds(), "03:04");
    EXPECT_EQ(Hms(100, 0, 0).Pretty(), "100:00:00");
    // Each part carries its own sign: -90 s is 0 hours, -1 minute and -30 seconds.
    EXPECT_EQ(TimeDelta::FromSec(-90).Pretty(), "00:-01:-30");
    EXPECT_EQ(TimeDelta::Zero().ToString(), "(0)");
    EXPECT_EQ(TimeDelta::FromSec(1.5f).ToString(), "(1500)");
}

TEST(TimeDelta, PrettyLocalized) {
    // Stands in for a translation lookup, mapping each term key to a short unit letter.
    auto t = [](std::string_view term) { return std::string(term == "Timer/D" ? "d" : term == "Timer/H" ? "h" : "m"); };
    EXPECT_EQ(TimeDelta::PrettyLocalized(Hms(29, 30, 0), t), "1d 5h");
    // At most two units are shown, starting from the largest, and a zero second unit is dropped.
    // With a day present the minutes are left out, so 24:30 is just "1d".
    EXPECT_EQ(TimeDelta::PrettyLocalized(Hms(24, 30, 0), t), "1d");
    EXPECT_EQ(TimeDelta::PrettyLocalized(Hms(2, 0, 0), t), "2h");
    EXPECT_EQ(TimeDelta::PrettyLocalized(Hms(2, 5, 0), t), "2h 5m");
    // Seconds are never shown, so a span under a minute reads as "0m" instead of an empty text.
    EXPECT_EQ(TimeDelta::PrettyLocalizedFromSec(45, t), "0m");
    EXPECT_EQ(TimeDelta::PrettyLocalizedFromSec(-90, t), "-1m");
    EXPECT_EQ(TimeDelta::PrettyLocalizedFromMin(90, t), "1h 30m");
}

TEST(TimeDelta, XmlForm) {
    pugi::xml_document doc;
    pugi::xml_node elem = doc.append_child("timer");
    // 15,999 ticks are 1.5999 ms; only the whole millisecond is saved, so the reloaded span is
    // shorter.
    TimeDelta::FromSpan(15'999).Save(elem);
    EXPECT_STREQ(elem.attribute("time").value(), "1");
    TimeDelta loaded = TimeDelta::FromSec(9);
    EXPECT_EQ(loaded.Load(elem).MsLong(), 1);
    pugi::xml_node bad = doc.append_child("bad");
    bad.append_attribute("time") = "soon";
    // Unreadable or missing text replaces the earlier value with zero; the old span isn't kept.
    EXPECT_TRUE(loaded.Load(bad).IsZero());
    EXPECT_TRUE(loaded.Load(doc.append_child("empty")).IsZero());
}

// Every span that can be written reads back as written, up to the largest; a value beyond the
// range reads as the zero span, and no reader throws.
TEST(TimeDelta, TheLargestWrittenSpansReadBackAndBeyondThemReadAsZero) {
    // The largest 64-bit tick count divided by 10,000, rounded down. One more millisecond would
    // need more ticks than fit.
    constexpr std::int64_t Max = 922'337'203'685'477;
    struct Case {
        const char* Text;
        std::int64_t Ms; // what it reads as
    };
    const Case cases[] = {
        {"922337203685477", Max}, {"-922337203685477", -Max}, {"922337203685476", Max - 1}, {"922337203685478", 0},
        {"-922337203685478", 0},  {"9223372036854775807", 0}, {"99999999999999999999", 0},  {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        pugi::xml_document doc;
        pugi::xml_node elem = doc.append_child("timer");
        elem.append_attribute("time") = c.Text;
        // A nonzero start shows that the zero results come from Load and aren't left over.
        TimeDelta loaded = TimeDelta::FromSec(3);
        ASSERT_NO_THROW(loaded.Load(elem));
        EXPECT_EQ(loaded.MsLong(), c.Ms);
    }
    for (const std::int64_t ms : {Max, -Max}) {
        pugi::xml_document doc;
        pugi::xml_node elem = doc.append_child("timer");
        ASSERT_NO_THROW(TimeDelta::FromMsLong(ms).Save(elem));
        EXPECT_EQ(TimeDelta().Load(elem), TimeDelta::FromMsLong(ms));
        EXPECT_EQ(TimeDelta::FromMsLong(ms).MsLong(), ms);
    }
    // The factory throws for the same excess that Load turns into zero.
    EXPECT_THROW(TimeDelta::FromMsLong(Max + 1), OverflowException);
}

} // namespace
} // namespace Ostrel::State::Common
