/*
 * Converts between UTC moments and calendar fields, through the process's zone or one fixed
 * offset. Current hands out the replacement held in a shared slot, or the system's converter when
 * the slot is empty; its reference to a replacement holds only while that object stays alive.
 */
#include "engine/notifications/LocalTime.h"

#include "engine/Application.h"

namespace Engine {

namespace {

std::shared_ptr<const ILocalTime>& Slot() {
    static std::shared_ptr<const ILocalTime> slot;
    return slot;
}

// Floors, so half a second before the epoch is -1 and not 0.
std::time_t Seconds(ILocalTime::TimePoint time) {
    return static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
}
ILocalTime::TimePoint FromSeconds(std::time_t seconds) { return ILocalTime::TimePoint{std::chrono::seconds{seconds}}; }

} // namespace

const ILocalTime& ILocalTime::Current() {
    static const SystemLocalTime system;
    const auto& slot = Slot();
    return slot ? *slot : system;
}

void ILocalTime::SetCurrent(std::shared_ptr<const ILocalTime> localTime) {
    static const bool hooked = [] {
        Application::AddResetHook([] { Slot().reset(); });
        return true;
    }();
    (void)hooked;
    Slot() = std::move(localTime);
}

std::tm SystemLocalTime::ToLocal(TimePoint utc) const {
    const std::time_t seconds = Seconds(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

ILocalTime::TimePoint SystemLocalTime::FromLocal(std::tm local) const {
    local.tm_isdst = -1; // let the zone's rules decide
    return FromSeconds(std::mktime(&local));
}

std::tm FixedZoneLocalTime::ToLocal(TimePoint utc) const {
    const std::time_t seconds = Seconds(utc) + static_cast<std::time_t>(_offset.count());
    std::tm local{};
    gmtime_r(&seconds, &local);
    // gmtime_r reports an offset of 0, so the zone's own is written in for callers that read this
    // field.
    local.tm_gmtoff = static_cast<long>(_offset.count());
    return local;
}

ILocalTime::TimePoint FixedZoneLocalTime::FromLocal(std::tm local) const {
    local.tm_isdst = 0;
    // Local 14:00 at an offset of 7200 s gives 12:00 UTC.
    return FromSeconds(timegm(&local) - static_cast<std::time_t>(_offset.count()));
}

} // namespace Engine
