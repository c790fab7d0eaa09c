#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One local notification waiting for its time.
struct LocalNotification {
    std::int32_t Identifier = 0;
    std::string ChannelId;
    std::string Title;
    std::string Body;
    std::chrono::system_clock::time_point FireTime; // UTC
    std::map<std::string, std::string> Payload;
    // How the device lays it out: the channel's and group's names, the custom view, icons,
    // and the view's texts and images by view id.
    std::string ChannelName;
    std::string ChannelGroupName;
    std::string CustomView;
    std::string Icon;
    std::string LargeIcon;
    std::map<std::string, std::string> CustomTexts;
    std::map<std::string, std::string> CustomImages;
    // The local zone's offset from UTC when it was scheduled; set by Add when missing.
    std::optional<std::int64_t> ZoneOffsetSeconds;
};

struct NotificationChannelInfo {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group;
};

// The platform's notification centre on the desktop: the pending list is kept in a file of the
// data folder, so it survives the process; a due notification is shown through the desktop's
// notification service where one runs, else logged. Main thread only.
class NotificationCentre {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr std::string_view FileName = "notifications_pending.json";

    // Reads the pending list of `file`; an unreadable file is logged and starts empty. Without
    // a file the list lives in memory only.
    explicit NotificationCentre(std::filesystem::path file);

    // The centre of the data folder; resets with the application. It delivers what is due
    // once per frame, in the input step, on the application's clock.
    static NotificationCentre& Instance();

    void Add(LocalNotification notification);
    void RemoveAllPending();
    const std::vector<LocalNotification>& Pending() const { return _pending; }

    // The notifications due at `now` leave the list in time order; each is shown, then handed
    // to Received. One scheduled under another zone offset than today's is still delivered at
    // its UTC time, with a warning.
    std::vector<LocalNotification> DeliverDue(TimePoint now);
    // The player opened the game through a pending notification: it leaves the list and goes to
    // Opened. False when no pending notification has that identifier.
    bool Open(std::int32_t identifier);

    void CreateChannelGroup(const std::string& id, const std::string& name);
    void CreateChannel(NotificationChannelInfo channel);
    void DeleteChannel(const std::string& id);
    const std::vector<NotificationChannelInfo>& Channels() const { return _channels; }
    const std::map<std::string, std::string>& ChannelGroups() const { return _groups; }

    // Whether the player lets the game notify; answered through the main-thread queue.
    void IsNotificationsEnabled(std::function<void(bool)> completion) const;
    void SetNotificationsEnabled(bool enabled) { _enabled = enabled; }

    std::function<void(const LocalNotification&)> Received;
    std::function<void(const LocalNotification&)> Opened;
    // How a due notification is shown; the desktop's service by default.
    std::function<void(const LocalNotification&)> Presenter;

private:
    void Store() const;

    std::filesystem::path _file;
    std::vector<LocalNotification> _pending;
    std::vector<NotificationChannelInfo> _channels;
    std::map<std::string, std::string> _groups;
    bool _enabled = true;
};

} // namespace Engine
