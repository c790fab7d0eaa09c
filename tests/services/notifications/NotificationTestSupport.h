/*
 * Gives the notification tests a UTC time from calendar fields and a push table built in code. A
 * test lists PushRow values, and PushTable turns them into configuration rows once, when it is
 * constructed, then hands out the same data set on each request.
 */
#pragma once

#include "core/config/IConfigDataProvider.h"
#include "core/config/PushNotificationsDataSet.h"
#include "engine/notifications/LocalTime.h"

#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuarvelTest {

// A UTC moment from its calendar fields.
inline Engine::ILocalTime::TimePoint Utc(int year, int month, int day, int hour, int minute) {
    std::tm fields{};
    // tm counts years from 1900 and months from 0, so January 2026 becomes 126 and 0.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    // timegm reads the fields as UTC; mktime would apply the zone of the machine.
    return Engine::ILocalTime::TimePoint{std::chrono::seconds{timegm(&fields)}};
}

// One row of a push table, with the fields the schedule reads.
struct PushRow {
    PushRow() = default;
    PushRow(std::string id, std::string mechanic, std::string type, bool canBeDisabled = true, int timeDelay = 0, int fixedDay = 0, int fixedTime = 0,
            std::string minLevel = {}, std::string maxLevel = {}, std::string channel = "Events")
        : Id(std::move(id)), Mechanic(std::move(mechanic)), Type(std::move(type)), CanBeDisabled(canBeDisabled), TimeDelay(timeDelay),
          FixedDay(fixedDay), FixedTime(fixedTime), MinLevel(std::move(minLevel)), MaxLevel(std::move(maxLevel)), Channel(std::move(channel)) {}

    std::string Id;
    // Kept as text, like the type and the channel, so a test can give a name that no enumeration
    // knows.
    std::string Mechanic;
    std::string Type;
    bool CanBeDisabled = true;
    // Minutes from now; used only when no fixed time is set.
    int TimeDelay = 0;
    int FixedDay = 0;
    int FixedTime = 0;
    // Levels are texts as well: empty or not a number means no bound.
    std::string MinLevel;
    std::string MaxLevel;
    std::string Channel = "Events";
};

// A push table made in the test, handed out as the configuration provider.
class PushTable final : public Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::PushNotificationsDataSet> {
public:
    PushTable(const std::vector<PushRow>& rows, std::vector<Quarvel::Configs::PushNotificationTimeSlotData> slots) {
        for (const auto& r : rows) {
            auto row = std::make_shared<Quarvel::Configs::PushNotificationData>();
            row->Id = r.Id;
            row->Mechanic = r.Mechanic;
            row->Type = r.Type;
            row->Channel = r.Channel;
            row->Group = "Default";
            row->CanBeDisabled = r.CanBeDisabled;
            row->TimeDelay = r.TimeDelay;
            row->FixedDay = r.FixedDay;
            row->FixedTime = r.FixedTime;
            row->MinLevel = r.MinLevel;
            row->MaxLevel = r.MaxLevel;
            // The terms are derived from the id: "pigeon" gives "Notifications/pigeonTitle".
            row->Title = "Notifications/" + r.Id + "Title";
            row->Text = "Notifications/" + r.Id + "Text";
            row->LayoutId = "layout";
            row->BackImage = "back";
            _data->NotificationsList.push_back(std::move(row));
        }
        _data->TimeSlotsList = std::move(slots);
    }
    // The caller shares the data, so a row changed through it is seen by the scheduler too.
    std::shared_ptr<Quarvel::Configs::PushNotificationsDataSet> GetConfigData() override { return _data; }

private:
    // Made by the initializer, so it exists before the constructor's body adds rows to it.
    std::shared_ptr<Quarvel::Configs::PushNotificationsDataSet> _data = std::make_shared<Quarvel::Configs::PushNotificationsDataSet>();
};

} // namespace QuarvelTest
