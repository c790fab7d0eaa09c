#pragma once

#include "core/utils/DateTime.h"

#include <cstdint>

namespace Ostrel::Utils {

using Quarvel::Core::Utils::DateTime;

// Date-times and Unix-epoch numbers. The date's kind never takes part.
struct TimeUtils {
    // 1970-01-01 00:00:00, kind unspecified.
    static DateTime GetOriginTime();
    // Days since 1970-01-01 00:00 as a float, floored.
    static int GetDateTimeDay(const DateTime& date);
    // Throws ArgumentException when the result lies outside the years 1 to 9999.
    static DateTime ConvertFromUnixTimestamp(std::int64_t seconds);
    // Seconds since 1970-01-01 00:00, floored.
    static std::int64_t ConvertToUnixTimestamp(const DateTime& date);
};

struct DateTimeUtils {
    // Milliseconds since 1970-01-01 00:00, truncated toward zero.
    static std::int64_t GetTimeStampMs(const DateTime& date);
    static std::int64_t GetTimeStampSec(const DateTime& date);
    // Throws ArgumentException when the result lies outside the years 1 to 9999.
    static DateTime FromTimeStamp(std::int64_t ms);
};

} // namespace Ostrel::Utils
