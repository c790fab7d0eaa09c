/*
 * Converts between DateTime and counts of days, seconds or milliseconds from the 1970 origin. Both
 * number-to-date conversions go through OriginPlus, which checks the range and sets the kind.
 * Dates before the origin give negative counts, and the methods differ in how they round those.
 */
#include "core/utils/TimeUtils.h"

#include "core/utils/Exceptions.h"

#include <cmath>

namespace Ostrel::Utils {
namespace {

using Ostrel::State::Common::TimeDelta;

DateTime OriginPlus(std::int64_t count, std::int64_t ticksPerUnit) {
    std::int64_t ticks = 0;
    // The order matters: the sum uses the product, and IsValidTicks sees only a total that did not
    // wrap.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks) || __builtin_add_overflow(ticks, DateTime::UnixEpochTicks, &ticks) ||
        !DateTime::IsValidTicks(ticks))
        throw Quarvel::Core::Utils::ArgumentException("The added or subtracted value results in an un-representable DateTime.");
    return DateTime{ticks, Quarvel::Core::Utils::DateTimeKind::Unspecified};
}

} // namespace

DateTime TimeUtils::GetOriginTime() { return DateTime{DateTime::UnixEpochTicks, Quarvel::Core::Utils::DateTimeKind::Unspecified}; }

int TimeUtils::GetDateTimeDay(const DateTime& date) {
    double days = static_cast<double>(date.Ticks - DateTime::UnixEpochTicks) / static_cast<double>(TimeDelta::TicksPerDay);
    return static_cast<int>(std::floor(static_cast<float>(days)));
}

DateTime TimeUtils::ConvertFromUnixTimestamp(std::int64_t seconds) { return OriginPlus(seconds, TimeDelta::TicksPerSecond); }

std::int64_t TimeUtils::ConvertToUnixTimestamp(const DateTime& date) {
    // Floor division on the integers: exact where a double of the tick count would not be.
    std::int64_t ticks = date.Ticks - DateTime::UnixEpochTicks;
    std::int64_t seconds = ticks / TimeDelta::TicksPerSecond;
    // 1.5 s before the origin is -15,000,000 ticks: division gives -1, and the negative remainder
    // lowers it to -2.
    if (ticks % TimeDelta::TicksPerSecond < 0) --seconds;
    return seconds;
}

std::int64_t DateTimeUtils::GetTimeStampMs(const DateTime& date) { return (date.Ticks - DateTime::UnixEpochTicks) / TimeDelta::TicksPerMillisecond; }

// Truncates twice: half a second before the origin is -500 ms and gives 0, where
// ConvertToUnixTimestamp gives -1.
std::int64_t DateTimeUtils::GetTimeStampSec(const DateTime& date) { return GetTimeStampMs(date) / 1000; }

DateTime DateTimeUtils::FromTimeStamp(std::int64_t ms) { return OriginPlus(ms, TimeDelta::TicksPerMillisecond); }

} // namespace Ostrel::Utils
