#include "engine/notifications/NotificationCentre.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <memory>

extern char** environ;

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

std::int64_t ToSeconds(NotificationCentre::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// notify-send with the texts as plain arguments (no shell); false when it cannot run.
bool ShowOnDesktop(const LocalNotification& notification) {
    std::string program = "notify-send";
    std::string separator = "--";
    std::string title = notification.Title;
    std::string body = notification.Body;
    char* argv[] = {program.data(), separator.data(), title.data(), body.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ShowOrLog(const LocalNotification& notification) {
    if (ShowOnDesktop(notification)) return;
    Log::Info("NotificationCentre: {0} | {1} (channel {2})", notification.Title, notification.Body, notification.ChannelId);
}

} // namespace

NotificationCentre::NotificationCentre(std::filesystem::path file) : Presenter(ShowOrLog), _file(std::move(file)) {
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
            _pending.push_back(std::move(notification));
        }
    } catch (const std::exception& e) {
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
    if (!centre) centre = std::make_unique<NotificationCentre>(Application::Instance().DataPath / std::string(FileName));
    return *centre;
}

void NotificationCentre::Add(LocalNotification notification) {
    _pending.push_back(std::move(notification));
    Store();
}

void NotificationCentre::RemoveAllPending() {
    _pending.clear();
    Store();
}

std::vector<LocalNotification> NotificationCentre::DeliverDue(TimePoint now) {
    std::vector<LocalNotification> due;
    auto kept = std::stable_partition(_pending.begin(), _pending.end(), [now](const LocalNotification& n) { return n.FireTime > now; });
    due.assign(std::make_move_iterator(kept), std::make_move_iterator(_pending.end()));
    _pending.erase(kept, _pending.end());
    if (due.empty()) return due;
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.FireTime < b.FireTime; });
    Store();
    for (const auto& notification : due) {
        if (Presenter) Presenter(notification);
        if (Received) Received(notification);
    }
    return due;
}

void NotificationCentre::Store() const {
    Json list = Json::array();
    for (const auto& n : _pending) {
        list.push_back({{"id", n.Identifier},
                        {"channel", n.ChannelId},
                        {"title", n.Title},
                        {"body", n.Body},
                        {"fire_time", ToSeconds(n.FireTime)},
                        {"payload", n.Payload}});
    }
    const Json document = {{"pending", list}};
    // Invalid UTF-8 in a text is replaced rather than failing the whole list.
    const auto text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (const auto written = FileSystem::ReplaceAtomically(_file, text); !written) {
        Log::Error("NotificationCentre: cannot write '{0}': {1}", _file.string(), written.Error);
    }
}

} // namespace Engine
