#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
};

// The platform's notification centre on the desktop: the pending list is kept in a file of the
// data folder, so it survives the process; a due notification is shown through the desktop's
// notification service where one runs, else logged.
class NotificationCentre {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr std::string_view FileName = "notifications_pending.json";

    // Reads the pending list of `file`; an unreadable file is logged and starts empty.
    explicit NotificationCentre(std::filesystem::path file);

    // The centre of the data folder; resets with the application.
    static NotificationCentre& Instance();

    void Add(LocalNotification notification);
    void RemoveAllPending();
    const std::vector<LocalNotification>& Pending() const { return _pending; }

    // The notifications due at `now` leave the list in time order; each is shown, then handed
    // to Received.
    std::vector<LocalNotification> DeliverDue(TimePoint now);

    std::function<void(const LocalNotification&)> Received;
    // How a due notification is shown; the desktop's service by default.
    std::function<void(const LocalNotification&)> Presenter;

private:
    void Store() const;

    std::filesystem::path _file;
    std::vector<LocalNotification> _pending;
};

} // namespace Engine
