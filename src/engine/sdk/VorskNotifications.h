#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk {

// Fires once, `Seconds` after it was scheduled.
class VorskNotificationTrigger {
public:
    static std::shared_ptr<VorskNotificationTrigger> TriggerWithTimeInterval(std::int64_t seconds, bool repeats);
    std::int64_t Seconds = 0;
    bool Repeats = false;
};

class AndroidExtraOptions {
public:
    std::string ChannelId;
    std::string ChannelName;
    std::string ChannelGroupName;
    std::string CustomView;
    std::string Icon;
    std::string LargeIcon;
    // View id -> text, view id -> image name.
    std::map<std::string, std::string> CustomViewTexts;
    std::map<std::string, std::string> CustomViewImages;
    void SetCustomViewText(const std::string& viewId, const std::string& text) { CustomViewTexts[viewId] = text; }
    void SetCustomViewImage(const std::string& viewId, const std::string& image) { CustomViewImages[viewId] = image; }
};

class VorskNotification {
public:
    // The id is kept as decimal text.
    static std::shared_ptr<VorskNotification> Create(std::int32_t id);

    std::string Id;
    std::string Title;
    std::string Body;
    std::shared_ptr<VorskNotificationTrigger> Trigger;
    std::map<std::string, std::string> DeveloperPayload;
    Engine::Sdk::AndroidExtraOptions AndroidExtraOptions;

    nlohmann::json ToJson() const;
};

struct VorskNotificationChannelGroup {
    std::string Id;
    std::string Name;
};

struct VorskNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group;
};

// The device's notification centre. Headless it keeps what is scheduled (for tests and the
// recorder) and never shows anything; `Deliver` plays a notification's arrival.
class VorskNotificationCenter {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void OnNotificationReceive(const VorskNotification& notification, const std::map<std::string, std::string>& payload) = 0;
        virtual void OnNotificationClick(const VorskNotification& notification, const std::map<std::string, std::string>& payload) = 0;
    };

    static VorskNotificationCenter& getInstance();

    void SetDelegate(std::weak_ptr<Delegate> target);
    void addNotification(const std::shared_ptr<VorskNotification>& notification);
    void removeAllPendingNotifications();
    // Answers on a later frame; headless the device allows notifications unless told otherwise.
    void isNotificationsEnabledWithCompletion(std::function<void(bool)> completion);
    void createNotificationChannelGroup(const VorskNotificationChannelGroup& group);
    void createNotificationChannel(const VorskNotificationChannel& channel);
    void deleteNotificationChannel(const std::string& id);

    std::vector<std::shared_ptr<VorskNotification>> Pending() const;
    std::vector<VorskNotificationChannel> Channels() const;
    std::vector<VorskNotificationChannelGroup> ChannelGroups() const;
    void SetNotificationsEnabled(bool enabled);
    // A pending notification arrives (while running) or is tapped (opening the game).
    void Deliver(const std::string& id, bool clicked);

private:
    mutable std::mutex _mutex;
    std::weak_ptr<Delegate> _delegate;
    std::vector<std::shared_ptr<VorskNotification>> _pending;
    std::vector<VorskNotificationChannel> _channels;
    std::vector<VorskNotificationChannelGroup> _groups;
    bool _enabled = true;
};

} // namespace Engine::Sdk
