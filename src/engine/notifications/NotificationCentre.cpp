/*
 * Keeps a list of notifications due at a UTC time, mirrored in a JSON file so that it outlives the
 * process. Add, Open, DeliverDue and RemoveAllPending change the list and then write all of it
 * back; the constructor reads it in. A system in the input phase delivers what has come due
 * through Presenter and Received. With an empty path the list lives in memory only, and channels
 * and groups are not written at all.
 */
#include "engine/notifications/NotificationCentre.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/notifications/LocalTime.h"
#include "engine/text/JsonText.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The file keeps whole seconds: a fire time of 10.9 s is read back as 10 s.
std::int64_t ToSeconds(NotificationCentre::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// notify-send with the texts as plain arguments (no shell); false when it cannot run. Without a
// desktop session (headless, tests) there is no service to show it.
bool ShowOnDesktop(const LocalNotification& notification) {
    const bool session = std::getenv("DBUS_SESSION_BUS_ADDRESS") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!session) return false;
    std::string program = "notify-send";
    // Ends notify-send's options, so a title that begins with a dash is still shown as text.
    std::string separator = "--";
    std::string title = notification.Title;
    std::string body = notification.Body;
    char* argv[] = {program.data(), separator.data(), title.data(), body.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Waiting yields the exit code and reaps the child; the caller is held until notify-send
    // exits.
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Asks for the offset at the given moment, not today's: a date beyond a daylight saving change has
// its own.
std::int64_t ZoneOffset(NotificationCentre::TimePoint at) { return static_cast<std::int64_t>(ILocalTime::Current().ToLocal(at).tm_gmtoff); }

void ShowOrLog(const LocalNotification& notification) {
    if (ShowOnDesktop(notification)) return;
    Log::Info("NotificationCentre: {0} | {1} (channel {2})", notification.Title, notification.Body, notification.ChannelId);
}

} // namespace

NotificationCentre::NotificationCentre(std::filesystem::path file) : Presenter(ShowOrLog), _file(std::move(file)) {
    if (_file.empty()) return;
    const FileReadResult read = FileSystem::ReadAll(_file);
    if (!read) {
        if (!read.Missing) Log::Error("NotificationCentre: cannot read '{0}': {1}", _file.string(), read.Error);
        return;
    }
    try {
        const Json document = Json::parse(read.Bytes);
        for (const auto& item : document.at("pending")) {
            LocalNotification notification;
            notification.Identifier = item.at("id").get<std::int32_t>();
            notification.ChannelId = item.at("channel").get<std::string>();
            notification.Title = item.at("title").get<std::string>();
            notification.Body = item.at("body").get<std::string>();
            notification.FireTime = TimePoint{std::chrono::seconds{item.at("fire_time").get<std::int64_t>()}};
            notification.Payload = item.at("payload").get<std::map<std::string, std::string>>();
            // Layout members are optional: a list written before they existed still reads.
            notification.ChannelName = item.value("channel_name", std::string());
            notification.ChannelGroupName = item.value("channel_group", std::string());
            notification.CustomView = item.value("custom_view", std::string());
            notification.Icon = item.value("icon", std::string());
            notification.LargeIcon = item.value("large_icon", std::string());
            notification.CustomTexts = item.value("texts", std::map<std::string, std::string>());
            notification.CustomImages = item.value("images", std::map<std::string, std::string>());
            // Store writes this member only when it is set; without it the offset check at
            // delivery is skipped.
            if (const auto offset = item.find("zone_offset"); offset != item.end()) notification.ZoneOffsetSeconds = offset->get<std::int64_t>();
            _pending.push_back(std::move(notification));
        }
    } catch (const std::exception& e) {
        // One bad entry drops the entire list, including entries already read. The file itself
        // stays as it is until the next Store.
        _pending.clear();
        Log::Error("NotificationCentre: '{0}' is unreadable, no notification kept: {1}", _file.string(), e.what());
    }
}

NotificationCentre& NotificationCentre::Instance() {
    static std::unique_ptr<NotificationCentre> centre;
    static const bool hooked = [] {
        Application::AddResetHook([] { centre.reset(); });
        return true;
    }();
    (void)hooked;
    if (!centre) {
        const auto& folder = Application::Instance().DataPath;
        centre = std::make_unique<NotificationCentre>(folder.empty() ? std::filesystem::path() : folder / std::string(FileName));
        Application::Instance().AddSystem(FramePhase::Input, [] {
            // Reads the static instead of a captured pointer, so a call after the reset finds null
            // and does nothing.
            if (centre) centre->DeliverDue(Application::Instance().Clock().UtcNow());
        });
    }
    return *centre;
}

void NotificationCentre::Add(LocalNotification notification) {
    // The offset at the fire time is noted so that DeliverDue can tell when the zone has changed
    // since; a value the caller set is kept.
    if (!notification.ZoneOffsetSeconds) notification.ZoneOffsetSeconds = ZoneOffset(notification.FireTime);
    _pending.push_back(std::move(notification));
    Store();
}

void NotificationCentre::RemoveAllPending() {
    // Returns early only when there is also no file to rewrite. An existing file is overwritten
    // with an empty list even if nothing is pending, which also replaces one that could not be
    // read.
    if (_pending.empty() && (_file.empty() || !std::filesystem::exists(_file))) return;
    _pending.clear();
    Store();
}

std::vector<LocalNotification> NotificationCentre::DeliverDue(TimePoint now) {
    std::vector<LocalNotification> due;
    // Moves notifications still in the future to the front and leaves the due ones as the tail,
    // both in their old order. At now = 100, fire times 90, 110, 100 split into 110 kept and 90,
    // 100 due: a time equal to now is due.
    auto kept = std::stable_partition(_pending.begin(), _pending.end(), [now](const LocalNotification& n) { return n.FireTime > now; });
    due.assign(std::make_move_iterator(kept), std::make_move_iterator(_pending.end()));
    _pending.erase(kept, _pending.end());
    if (due.empty()) return due;
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.FireTime < b.FireTime; });
    // Written before anyone is told, so once this succeeds a crash in a callback does not bring
    // the same notifications back on the next start.
    Store();
    for (const auto& notification : due) {
        // The check only logs. Scheduled at an offset of 3600 s with the zone now at 7200 s, a
        // notification appears one hour later on the local clock.
        if (notification.ZoneOffsetSeconds && *notification.ZoneOffsetSeconds != ZoneOffset(notification.FireTime)) {
            Log::Warning(
                "NotificationCentre: notification {0} was scheduled at UTC offset {1} s, the zone is now at {2} s; delivered at its UTC time",
                notification.Identifier, *notification.ZoneOffsetSeconds, ZoneOffset(notification.FireTime));
        }
        if (Presenter) Presenter(notification);
        if (Received) Received(notification);
    }
    return due;
}

// False when nothing pending has this identifier, which includes one already delivered. With
// duplicates, the first in the list goes. It is taken out and the list stored before Opened runs,
// so the callback sees a list without it.
bool NotificationCentre::Open(std::int32_t identifier) {
    const auto found = std::find_if(_pending.begin(), _pending.end(), [&](const LocalNotification& n) { return n.Identifier == identifier; });
    if (found == _pending.end()) return false;
    const LocalNotification notification = std::move(*found);
    _pending.erase(found);
    Store();
    if (Opened) Opened(notification);
    return true;
}

void NotificationCentre::CreateChannelGroup(const std::string& id, const std::string& name) { _groups[id] = name; }

void NotificationCentre::CreateChannel(NotificationChannelInfo channel) {
    // A channel with the same Id is replaced, and the new one goes to the end of the list.
    std::erase_if(_channels, [&](const NotificationChannelInfo& c) { return c.Id == channel.Id; });
    _channels.push_back(std::move(channel));
}

void NotificationCentre::DeleteChannel(const std::string& id) {
    std::erase_if(_channels, [&](const NotificationChannelInfo& c) { return c.Id == id; });
}

void NotificationCentre::IsNotificationsEnabled(std::function<void(bool)> completion) const {
    if (!completion) return;
    // The value is captured now; a change made before the main thread runs the completion does not
    // show in it.
    Application::Instance().MainThread().Post([completion = std::move(completion), enabled = _enabled] { completion(enabled); });
}

// Writes the entire list each time. A failed write is logged and the list in memory stands, so the
// next change tries again.
void NotificationCentre::Store() const {
    if (_file.empty()) return;
    Json list = Json::array();
    for (const auto& n : _pending) {
        Json item = {{"id", n.Identifier},
                     {"channel", n.ChannelId},
                     {"title", n.Title},
                     {"body", n.Body},
                     {"fire_time", ToSeconds(n.FireTime)},
                     {"payload", n.Payload},
                     {"channel_name", n.ChannelName},
                     {"channel_group", n.ChannelGroupName},
                     {"custom_view", n.CustomView},
                     {"icon", n.Icon},
                     {"large_icon", n.LargeIcon},
                     {"texts", n.CustomTexts},
                     {"images", n.CustomImages}};
        if (n.ZoneOffsetSeconds) item["zone_offset"] = *n.ZoneOffsetSeconds;
        list.push_back(std::move(item));
    }
    const Json document = {{"pending", list}};
    // Invalid UTF-8 in a text is replaced rather than failing the whole list.
    const auto text = JsonText(document);
    if (const auto written = FileSystem::ReplaceAtomically(_file, text); !written) {
        Log::Error("NotificationCentre: cannot write '{0}': {1}", _file.string(), written.Error);
    }
}

} // namespace Engine
