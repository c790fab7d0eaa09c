#pragma once

#include "core/config/IConfigDataProvider.h"
#include "core/config/PushNotificationsDataSet.h"
#include "engine/notifications/LocalTime.h"
#include "services/notifications/NotificationFacts.h"
#include "services/notifications/ScheduledNotificationData.h"

#include <memory>
#include <vector>

namespace Quarvel::State::Notifications {

// Builds the notifications to post when the application loses focus: the rows of each
// mechanic at their times, fitted into the configured time slots (night-time ones moved to
// their morning) and thinned per slot so that the player is not flooded.
class NotificationScheduler {
public:
    using Provider = Configs::IConfigDataProvider<Configs::PushNotificationsDataSet>;
    using TimePoint = ScheduledNotificationData::TimePoint;

    static constexpr int Morning = 9; // local hours
    static constexpr int Evening = 22;

    explicit NotificationScheduler(std::shared_ptr<Provider> provider) : configProvider(std::move(provider)) {}

    // The list to post, ordered by time (equal times in the order they were made).
    std::vector<ScheduledNotificationData> ScheduleNotifications();
    std::vector<ScheduledNotificationData> ScheduleNotifications(const NotificationFacts& facts, const Engine::ILocalTime& zone);

    bool PushEnabled = true;
    bool EnableLogs = true;

private:
    void AddLives(Configs::PushNotificationsDataSet& data, const NotificationFacts& facts);
    void AddDeliveries(Configs::PushNotificationsDataSet& data, const NotificationFacts& facts);
    void AddTimed(Configs::PushNotificationsDataSet& data, Configs::NotificationMechanic mechanic, const NotificationFacts& facts,
                  const Engine::ILocalTime& zone);
    std::vector<ScheduledNotificationData> Prepare(Configs::PushNotificationsDataSet& data, const NotificationFacts& facts,
                                                   const Engine::ILocalTime& zone);

    std::shared_ptr<Provider> configProvider;
    std::vector<ScheduledNotificationData> scheduledNotifications;
};

} // namespace Quarvel::State::Notifications
