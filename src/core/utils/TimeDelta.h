#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::State::Common {

// A time span as one signed count of 100-ns ticks. Spans built from numbers are whole
// milliseconds, halves rounded away from zero. No ordering on purpose: compare MsLong or Span.
struct TimeDelta {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    std::int64_t Span = 0;

    static constexpr TimeDelta FromSpan(std::int64_t ticks) { return TimeDelta{ticks}; }
    static TimeDelta FromMsLong(std::int64_t ms);
    static TimeDelta FromSec(float sec);
    static TimeDelta FromMin(float min);
    static TimeDelta FromHours(float hours);
    static constexpr TimeDelta Zero() { return TimeDelta{}; }

    // Milliseconds, truncated toward zero.
    std::int64_t MsLong() const;
    void SetMsLong(std::int64_t ms) { *this = FromMsLong(ms); }
    float Sec() const { return static_cast<float>(static_cast<double>(Span) * 1e-7); }
    void SetSec(float sec) { *this = FromSec(sec); }
    constexpr bool IsZero() const { return Span == 0; }

    // Components of the tick count, truncated toward zero (all zero or negative for a negative span).
    constexpr std::int64_t Days() const { return Span / TicksPerDay; }
    constexpr std::int64_t Hours() const { return (Span / TicksPerHour) % 24; }
    constexpr std::int64_t Minutes() const { return (Span / TicksPerMinute) % 60; }
    constexpr std::int64_t Seconds() const { return (Span / TicksPerSecond) % 60; }

    // Overflow of the tick count throws OverflowException.
    TimeDelta operator+(TimeDelta other) const;
    TimeDelta operator-(TimeDelta other) const;
    // MsLong as a float times the factor (single precision), truncated to whole milliseconds.
    TimeDelta operator*(float factor) const;
    constexpr bool operator==(const TimeDelta&) const = default;

    bool Equals(const TimeDelta& other) const { return Span == other.Span; }
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Span) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(Span) >> 32));
    }
    // "(1500)" for one and a half seconds.
    std::string ToString() const;
    // Total hours, minutes, seconds: "26:03:04".
    std::string Pretty() const;
    // Days, hours, minutes, seconds: "1:02:03:04".
    std::string PrettyWithDays() const;
    // Minutes and seconds components only: "03:04".
    std::string MinutesSeconds() const;

    // The localized short form ("1d 5h", "2h", "0m"); `translate` gives the current language's
    // text of a term ("Timer/D", "Timer/H", "Timer/M").
    using TermTranslator = std::function<std::string(std::string_view term)>;
    static std::string PrettyLocalized(TimeDelta span, const TermTranslator& translate);
    static std::string PrettyLocalizedFromSec(float sec, const TermTranslator& translate);
    static std::string PrettyLocalizedFromMin(float min, const TermTranslator& translate);

    // XML form: the attribute "time" in whole milliseconds; missing or unreadable gives zero.
    TimeDelta Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

} // namespace Ostrel::State::Common

template <>
struct std::hash<Ostrel::State::Common::TimeDelta> {
    std::size_t operator()(const Ostrel::State::Common::TimeDelta& t) const noexcept { return std::hash<std::int64_t>{}(t.Span); }
};
