#pragma once

#include <chrono>
#include <ctime>
#include <memory>

namespace Engine {

// Conversions between UTC and the device's local calendar time, with the zone's own rules
// (daylight saving included). The C library answers for the real zone; tests fix one.
class ILocalTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~ILocalTime() = default;
    // The local date and time of a UTC moment.
    virtual std::tm ToLocal(TimePoint utc) const = 0;
    // The UTC moment of a local date and time; fields out of range roll over (day 32, minute 600).
    virtual TimePoint FromLocal(std::tm local) const = 0;

    // The zone in use: the C library's unless replaced; resets with the application.
    static const ILocalTime& Current();
    static void SetCurrent(std::shared_ptr<const ILocalTime> localTime);
};

// The process's zone through localtime_r and mktime.
class SystemLocalTime final : public ILocalTime {
public:
    std::tm ToLocal(TimePoint utc) const override;
    TimePoint FromLocal(std::tm local) const override;
};

// A zone with one fixed offset from UTC and no daylight saving.
class FixedZoneLocalTime final : public ILocalTime {
public:
    explicit FixedZoneLocalTime(std::chrono::seconds offset) : _offset(offset) {}
    std::tm ToLocal(TimePoint utc) const override;
    TimePoint FromLocal(std::tm local) const override;

private:
    std::chrono::seconds _offset;
};

} // namespace Engine
