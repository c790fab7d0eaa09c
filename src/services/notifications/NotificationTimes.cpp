/*
 * Works out when a notification may be shown, in the player's local time. Each calculation turns a
 * moment into calendar fields through the zone, edits those fields and turns them back, so days
 * are counted on the calendar and not as 24-hour spans. OutOfTheNight joins the daytime test with
 * the next-morning rule.
 */
#include "services/notifications/NotificationTimes.h"

#include <algorithm>

namespace Quarvel::State::Notifications {

namespace {

std::tm AtHour(std::tm day, int hour, int minute) {
    day.tm_hour = hour;
    day.tm_min = minute;
    day.tm_sec = 0;
    return day;
}

} // namespace

NotificationTimes::TimePoint NotificationTimes::FixedTime(const Engine::ILocalTime& zone, TimePoint now, std::int32_t fixedDay,
                                                          std::int32_t fixedTime) {
    // The minutes go in whole, so 570 with hour 0 means 09:30; FromLocal has to carry the overflow
    // of minutes and days.
    std::tm day = AtHour(zone.ToLocal(now), 0, fixedTime);
    // At least one day ahead: a fixedDay of 0 or below also gives tomorrow.
    day.tm_mday += std::max(fixedDay, 1);
    return zone.FromLocal(day);
}

NotificationTimes::TimePoint NotificationTimes::NextMorning(const Engine::ILocalTime& zone, TimePoint from) {
    const std::tm local = zone.ToLocal(from);
    const TimePoint today = zone.FromLocal(AtHour(local, Morning, 0));
    // Exactly 09:00:00 counts as not passed and is returned unchanged.
    if (today >= from) return today;
    std::tm tomorrow = AtHour(local, Morning, 0);
    ++tomorrow.tm_mday; // through the calendar, so a change of daylight saving keeps 09:00
    return zone.FromLocal(tomorrow);
}

bool NotificationTimes::IsDaytime(const Engine::ILocalTime& zone, TimePoint time) {
    const int hour = zone.ToLocal(time).tm_hour;
    return hour >= Morning && hour <= Evening;
}

NotificationTimes::TimePoint NotificationTimes::OutOfTheNight(const Engine::ILocalTime& zone, TimePoint time) {
    // 23:10 on Monday and 02:00 on Tuesday both become 09:00 on Tuesday.
    return IsDaytime(zone, time) ? time : NextMorning(zone, time);
}

std::string NotificationTimes::Text(const std::tm& fields) {
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
    return text;
}

std::string NotificationTimes::UtcText(TimePoint time) {
    // Floored first, so a fraction of a second never rounds up into the next one.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return Text(fields);
}

} // namespace Quarvel::State::Notifications
