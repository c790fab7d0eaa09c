#pragma once

#include "engine/notifications/NotificationCentre.h"
#include "services/notifications/INotificationsPlatform.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Quarvel::State::Notifications {

// Posts the game's notifications on the platform's notification centre: one channel per
// notification channel (named in the current language), identifiers counted per run, the
// row's layout, icons and images, and a trigger at least 10 s ahead.
class AndroidNotificationsPlatform final : public INotificationsPlatform {
public:
    static constexpr std::int32_t MaxIdentifier = 9999;
    static constexpr std::int64_t MinimumDelaySeconds = 10;

    // The process's centre and clock unless given (tests).
    AndroidNotificationsPlatform();
    AndroidNotificationsPlatform(Engine::NotificationCentre& centre, std::function<std::chrono::system_clock::time_point()> now);

    void ResetNotifications() override;
    void CreateChannel(const std::string& channelId, const std::string& title, const std::string& description) override;
    void SendNotification(const ScheduledNotificationData& scheduledNotificationData, bool showLogs) override;
    void PermissionsRequest(bool firstTime) override;
    void Dispose() override;

    std::int32_t LastIdentifier() const { return lastIdentifier; }

    static std::string ChannelNameTerm(const std::string& channelId) { return "Notifications/" + channelId + "ChannelName"; }
    static std::string ChannelDescTerm(const std::string& channelId) { return "Notifications/" + channelId + "ChannelDesc"; }

private:
    Engine::NotificationCentre& Centre();

    Engine::NotificationCentre* _centre = nullptr;
    std::function<std::chrono::system_clock::time_point()> _now;
    std::int32_t lastIdentifier = 1;
    std::map<std::string, Engine::NotificationChannelInfo> createdChannels;
};

} // namespace Quarvel::State::Notifications
