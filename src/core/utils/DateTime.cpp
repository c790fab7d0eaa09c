/*
 * Converts between calendar parts, system-clock instants and one count of 100-ns ticks. Ticks are
 * the only stored time: year, month and day are worked out again on each call by moving the day
 * count to the 1970 origin that std::chrono uses. The struct itself checks nothing, so the
 * functions here that build a DateTime test the range first.
 */
#include "core/utils/DateTime.h"

#include "core/utils/Exceptions.h"
#include "core/utils/Format.h"

namespace Quarvel::Core::Utils {
namespace {

using namespace std::chrono;

// Days from 0001-01-01 to the start of 1970 (the origin of sys_days).
constexpr std::int64_t EpochDays = DateTime::UnixEpochTicks / DateTime::TimeDelta::TicksPerDay;

// Division drops the time of day, and valid ticks are never negative, so it rounds down to the
// day. UnixEpochTicks gives day 719162, less EpochDays is 0, which is 1970-01-01.
year_month_day CivilOf(std::int64_t ticks) { return year_month_day{sys_days{days{ticks / DateTime::TimeDelta::TicksPerDay - EpochDays}}}; }

} // namespace

std::optional<DateTime> DateTime::TryFromParts(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 gives nothing.
    if (!date.ok()) return std::nullopt;
    std::int64_t dayNumber = sys_days{date}.time_since_epoch().count() + EpochDays;
    std::int64_t ticks = dayNumber * TimeDelta::TicksPerDay + h * TimeDelta::TicksPerHour + mi * TimeDelta::TicksPerMinute +
                         s * TimeDelta::TicksPerSecond + ms * TimeDelta::TicksPerMillisecond;
    return DateTime{ticks, kind};
}

DateTime DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) {
    if (auto date = TryFromParts(y, mo, d, h, mi, s, ms, kind)) return *date;
    throw ArgumentException("Year, Month, and Day parameters describe an un-representable DateTime.");
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (!IsValidTicks(ticks)) throw ArgumentException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return DateTime{ticks, kind};
}

DateTime DateTime::FromTimePoint(system_clock::time_point point, DateTimeKind kind) {
    // Clock steps finer than 100 ns are cut off. Instants before 1970 are negative here until
    // UnixEpochTicks is added.
    auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(point.time_since_epoch()).count();
    return FromTicks(sinceEpoch + UnixEpochTicks, kind);
}

system_clock::time_point DateTime::ToTimePoint() const {
    // Kind is not consulted, so a local reading yields an instant shifted by its offset.
    duration<std::int64_t, std::ratio<1, 10'000'000>> sinceEpoch{Ticks - UnixEpochTicks};
    return system_clock::time_point{duration_cast<system_clock::duration>(sinceEpoch)};
}

int DateTime::Year() const { return static_cast<int>(CivilOf(Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(Ticks).day())); }

DateTime DateTime::Add(TimeDelta span) const {
    std::int64_t ticks = 0;
    // Signed overflow would be undefined, so the builtin reports it, and the range test then sees
    // only a true sum.
    if (__builtin_add_overflow(Ticks, span.Span, &ticks) || !IsValidTicks(ticks))
        throw ArgumentException("The added or subtracted value results in an un-representable DateTime.");
    return DateTime{ticks, Kind};
}

DateTime DateTime::operator-(TimeDelta span) const {
    std::int64_t ticks = 0;
    // Subtracts directly, because negating the smallest 64-bit span would itself overflow.
    if (__builtin_sub_overflow(Ticks, span.Span, &ticks) || !IsValidTicks(ticks))
        throw ArgumentException("The added or subtracted value results in an un-representable DateTime.");
    return DateTime{ticks, Kind};
}

std::string DateTime::ToString() const {
    return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace Quarvel::Core::Utils
