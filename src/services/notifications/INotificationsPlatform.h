#pragma once

#include "services/notifications/ScheduledNotificationData.h"

#include <memory>
#include <string>

namespace Quarvel::State::Notifications {

// The device's local notifications as the game uses them.
class INotificationsPlatform {
public:
    virtual ~INotificationsPlatform() = default;
    virtual void ResetNotifications() = 0;
    virtual void CreateChannel(const std::string& channelId, const std::string& title, const std::string& description) = 0;
    virtual void SendNotification(const ScheduledNotificationData& scheduledNotificationData, bool showLogs) = 0;
    virtual void PermissionsRequest(bool firstTime) = 0;
    virtual void Dispose() = 0;
};

// The platform of this build.
std::shared_ptr<INotificationsPlatform> CreateNotificationsPlatform();

} // namespace Quarvel::State::Notifications
