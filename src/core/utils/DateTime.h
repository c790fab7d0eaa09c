#pragma once

#include "core/utils/TimeDelta.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Quarvel::Core::Utils {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time: 100-ns ticks since 0001-01-01 00:00 and a kind. The kind is a
// label only: arithmetic and differences ignore it.
struct DateTime {
    using TimeDelta = Ostrel::State::Common::TimeDelta;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01 00:00

    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return DateTime{}; }
    static constexpr DateTime MaxValue() { return DateTime{MaxTicks, DateTimeKind::Unspecified}; }
    static constexpr bool IsValidTicks(std::int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

    // Nothing when a part is out of range (month 1-12, the day within its month, year 1-9999 …).
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
                                                DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentException for parts out of range.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    // Ticks out of range throw ArgumentException.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A wall-clock reading of a system-clock instant (UTC, or local when the caller added the offset).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point, DateTimeKind kind = DateTimeKind::Utc);
    std::chrono::system_clock::time_point ToTimePoint() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((Ticks / TimeDelta::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((Ticks / TimeDelta::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((Ticks / TimeDelta::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((Ticks / TimeDelta::TicksPerMillisecond) % 1000); }
    DateTime Date() const { return DateTime{Ticks - Ticks % TimeDelta::TicksPerDay, Kind}; }

    // Leaving the range 0001 … 9999 throws ArgumentException.
    DateTime Add(TimeDelta span) const;
    DateTime operator+(TimeDelta span) const { return Add(span); }
    DateTime operator-(TimeDelta span) const;
    TimeDelta operator-(const DateTime& other) const { return TimeDelta::FromSpan(Ticks - other.Ticks); }

    // Same ticks, whatever the kind.
    bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }

    // "yyyy-MM-dd HH:mm:ss", for messages.
    std::string ToString() const;
};

} // namespace Quarvel::Core::Utils
