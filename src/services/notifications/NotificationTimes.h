#pragma once

#include "engine/notifications/LocalTime.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace Quarvel::State::Notifications {

// The local-time rules of the notification schedule: the daytime window and the morning a
// night-time notification moves to.
struct NotificationTimes {
    using TimePoint = Engine::ILocalTime::TimePoint;

    static constexpr int Morning = 9;  // local hours
    static constexpr int Evening = 22; // the last daytime hour (22:59 still counts)

    // Local midnight of `now`'s day + max(fixedDay, 1) days + fixedTime minutes.
    static TimePoint FixedTime(const Engine::ILocalTime& zone, TimePoint now, std::int32_t fixedDay, std::int32_t fixedTime);
    // Morning of `from`'s local day, or of the day after when that has passed.
    static TimePoint NextMorning(const Engine::ILocalTime& zone, TimePoint from);
    static bool IsDaytime(const Engine::ILocalTime& zone, TimePoint time);
    // A night-time notification goes to the morning after its own time; a daytime one stays.
    static TimePoint OutOfTheNight(const Engine::ILocalTime& zone, TimePoint time);

    // "YYYY-MM-DD HH:MM:SS" of calendar fields, and of a UTC moment.
    static std::string Text(const std::tm& fields);
    static std::string UtcText(TimePoint time);
};

} // namespace Quarvel::State::Notifications
