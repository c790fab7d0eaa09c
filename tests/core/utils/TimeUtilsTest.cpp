/*
 * Checks calendar times against Unix time in days, seconds and milliseconds. Most cases sit on an
 * edge: the epoch, midnight, a leap day, or the first and last representable second. The
 * conversions round differently before the epoch, and the tests fix each rule separately.
 */
#include "core/utils/TimeUtils.h"
#include "core/utils/Exceptions.h"

#include <gtest/gtest.h>

namespace Ostrel::Utils {
namespace {

using Quarvel::Core::Utils::DateTimeKind;

TEST(TimeUtils, UnixConversions) {
    EXPECT_EQ(TimeUtils::GetOriginTime(), DateTime::FromParts(1970, 1, 1));
    EXPECT_EQ(TimeUtils::GetDateTimeDay(DateTime::FromParts(1970, 1, 1)), 0);
    // An hour before the epoch already belongs to day -1, so days are rounded down and not towards
    // zero.
    EXPECT_EQ(TimeUtils::GetDateTimeDay(DateTime::FromParts(1969, 12, 31, 23)), -1);
    // Single precision reports the next day within about 84 seconds before midnight.
    EXPECT_EQ(TimeUtils::GetDateTimeDay(DateTime::FromParts(2024, 5, 1, 23, 59, 30)), TimeUtils::GetDateTimeDay(DateTime::FromParts(2024, 5, 2)));
    EXPECT_EQ(TimeUtils::GetDateTimeDay(DateTime::FromParts(2024, 5, 1, 12)) + 1, TimeUtils::GetDateTimeDay(DateTime::FromParts(2024, 5, 2)));
    // The last two values are the first second of year 1 and the last second of year 9999, the
    // ends of the calendar range.
    for (std::int64_t n : {0L, -1L, 1'700'000'000L, -62'135'596'800L, 253'402'300'799L})
        EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(TimeUtils::ConvertFromUnixTimestamp(n)), n);
    // Half a second before the epoch rounds down to -1.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(DateTime::FromParts(1969, 12, 31, 23, 59, 59, 500)), -1);
    EXPECT_THROW(TimeUtils::ConvertFromUnixTimestamp(253'402'300'800L), Quarvel::Core::Utils::ArgumentException);
    EXPECT_THROW(TimeUtils::ConvertFromUnixTimestamp(INT64_MAX), Quarvel::Core::Utils::ArgumentException);
    const DateTime utc = DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
    // The kind takes no part in the conversion: the same clock reading gives the same timestamp
    // without a zone offset.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(utc), TimeUtils::ConvertToUnixTimestamp(local));
}

TEST(DateTimeUtils, Milliseconds) {
    EXPECT_EQ(DateTimeUtils::GetTimeStampSec(DateTime::FromParts(1970, 1, 1, 0, 0, 1, 999)), 1);
    EXPECT_EQ(DateTimeUtils::GetTimeStampMs(DateTime::FromParts(1970, 1, 1, 0, 0, 1, 999)), 1999);
    // 5,000 ticks are half a millisecond, and here the result goes to 0, unlike the seconds above,
    // which round down.
    EXPECT_EQ(DateTimeUtils::GetTimeStampMs(DateTime::FromTicks(DateTime::UnixEpochTicks - 5'000)), 0);
    EXPECT_EQ(DateTimeUtils::FromTimeStamp(1999), DateTime::FromParts(1970, 1, 1, 0, 0, 1, 999));
    const DateTime d = DateTime::FromParts(2024, 2, 29, 13, 14, 15, 16);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.ToString(), "2024-02-29 13:14:15");
    EXPECT_EQ(DateTime::FromTimePoint(d.ToTimePoint()), d);
    // 2023 has no 29 February; this factory reports that with an empty result, not an exception.
    EXPECT_FALSE(DateTime::TryFromParts(2023, 2, 29));
    EXPECT_THROW(DateTime::MaxValue() + DateTime::TimeDelta::FromSpan(1), Quarvel::Core::Utils::ArgumentException);
}

} // namespace
} // namespace Ostrel::Utils
