/*
 * Turns one scheduled entry into a notification on the platform's centre. SendNotification does
 * most of the work: it takes the next identifier, computes the fire time, makes the channel if
 * this run has not made it yet, fills in the row's pictures and texts, and adds the result.
 * createdChannels links the methods: CreateChannel fills it, SendNotification reads the channel
 * name from it and Dispose deletes what it lists.
 */
#include "services/notifications/AndroidNotificationsPlatform.h"

#include "core/utils/EnumTraits.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/notifications/LocalTime.h"
#include "engine/sdk/VorskService.h"
#include "services/notifications/NotificationTimes.h"

#include <algorithm>

namespace Quarvel::State::Notifications {

std::shared_ptr<INotificationsPlatform> CreateNotificationsPlatform() { return std::make_shared<AndroidNotificationsPlatform>(); }

AndroidNotificationsPlatform::AndroidNotificationsPlatform() : _now([] { return Engine::Application::Instance().Clock().UtcNow(); }) {}

// The centre is held by plain pointer and not owned, so it must outlive this object.
AndroidNotificationsPlatform::AndroidNotificationsPlatform(Engine::NotificationCentre& centre,
                                                           std::function<std::chrono::system_clock::time_point()> now)
    : _centre(&centre), _now(std::move(now)) {}

// The process's centre is made anew with each application, so it is looked up at each use.
Engine::NotificationCentre& AndroidNotificationsPlatform::Centre() { return _centre ? *_centre : Engine::NotificationCentre::Instance(); }

void AndroidNotificationsPlatform::ResetNotifications() { Centre().RemoveAllPending(); }

// The group shares the channel's id and is made first, because the channel names it as its group.
// Calling this again with an id already present replaces the remembered entry, which is how a
// change of language reaches later notifications.
void AndroidNotificationsPlatform::CreateChannel(const std::string& channelId, const std::string& title, const std::string& description) {
    Centre().CreateChannelGroup(channelId, title);
    Engine::NotificationChannelInfo channel{channelId, title, description, channelId};
    Centre().CreateChannel(channel);
    createdChannels[channelId] = std::move(channel);
}

// An entry without a row is logged and dropped before it uses up an identifier.
void AndroidNotificationsPlatform::SendNotification(const ScheduledNotificationData& scheduled, bool showLogs) {
    auto* row = scheduled.pushNotificationData;
    if (!row) {
        Engine::Log::Error("AndroidNotificationsPlatform.SendNotification() a notification without a row");
        return;
    }
    const std::string channelId(Core::Utils::EnumTraits<Configs::NotificationChannel>::ToString(row->NotificationChannel()));
    // The counter starts at 1, so the first notification of a run gets 2; after 9999 comes 1
    // again.
    lastIdentifier = lastIdentifier >= MaxIdentifier ? 1 : lastIdentifier + 1;

    const auto now = _now();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(scheduled.scheduleTime - now).count(); // towards zero
    Engine::LocalNotification notification;
    notification.Identifier = lastIdentifier;
    notification.Title = scheduled.LocalizedTitle();
    notification.Body = scheduled.LocalizedBody();
    // The delay is counted in whole seconds from now: 75.9 s ahead becomes 75 s, while 4 s ahead
    // or a time already past becomes 10 s.
    notification.FireTime = now + std::chrono::seconds{std::max<std::int64_t>(seconds, MinimumDelaySeconds)};
    // NotificationController::Report looks up this key; without it the notification is not
    // reported to analytics.
    notification.Payload = {{"Id", row->Id}};

    const std::string channelName = ScheduledNotificationData::Localize(ChannelNameTerm(channelId), {});
    const std::string channelDesc = ScheduledNotificationData::Localize(ChannelDescTerm(channelId), {});
    if (showLogs) {
        Engine::Log::Info("[AndroidNotifications] Send: notificationId={0}, UtcTime={1}, LocalTime={2}, layoutId={3}, title={4}, text={5}, "
                          "smallIcon={6}, largeIcon={7}, channelId={8}, groupId={9}, channelName={10}, channelDesc={11}",
                          row->Id, NotificationTimes::UtcText(scheduled.scheduleTime),
                          NotificationTimes::Text(Engine::ILocalTime::Current().ToLocal(scheduled.scheduleTime)), row->LayoutId, notification.Title,
                          notification.Body, row->IconSmall, row->IconLarge, channelId, row->Group, channelName, channelDesc);
    }
    // Must come before the lookup below, since at() throws for an unknown id.
    if (!createdChannels.contains(channelId)) CreateChannel(channelId, channelName, channelDesc);
    const auto& channel = createdChannels.at(channelId);

    notification.ChannelId = channelId;
    // Taken from the remembered channel, not from the text localized above, so it matches the name
    // the channel was created with.
    notification.ChannelName = channel.Name;
    notification.ChannelGroupName = channel.Name;
    // Layout "a" with back image "b" gives "a_b"; an empty image still leaves the underscore.
    notification.CustomView = row->LayoutId + "_" + row->BackImage;
    notification.CustomTexts = {{"content_title", notification.Title}, {"content_text", notification.Body}};
    notification.Icon = row->IconSmall;
    notification.LargeIcon = row->IconLarge;
    notification.CustomImages = {{"imageViewIcon", row->LeftImage}, {"imageViewIcon1", row->RightImage}, {"imageFireIcon", row->EmojiIcon}};
    Centre().Add(std::move(notification));
}

void AndroidNotificationsPlatform::PermissionsRequest(bool /*firstTime*/) {
    Engine::Sdk::VorskDevice::getInstance().openSystemSettingsOfApplication();
}

// Clearing the map as well makes a later SendNotification create its channel again.
void AndroidNotificationsPlatform::Dispose() {
    for (const auto& [id, channel] : createdChannels) Centre().DeleteChannel(id);
    createdChannels.clear();
}

} // namespace Quarvel::State::Notifications
