/*
 * Keeps pending notifications, channels and channel groups in memory and reports each change to
 * them by the app to VorskRecorder. A notification enters through addNotification and leaves
 * through removal, replacement or Deliver, which hands it to the delegate. The lists, the delegate
 * and the enabled flag share one mutex, which is released before the recorder, the main-thread
 * queue or the delegate is called. Nothing here acts on a trigger's time; a notification is
 * delivered when Deliver is called with its id.
 */
#include "engine/sdk/VorskNotifications.h"

#include "engine/Application.h"
#include "engine/sdk/VorskFacade.h"
#include "engine/sdk/VorskRecorder.h"

#include <algorithm>

namespace Engine::Sdk {

// The interval is stored as given, zero and negative values included.
std::shared_ptr<VorskNotificationTrigger> VorskNotificationTrigger::TriggerWithTimeInterval(std::int64_t seconds, bool repeats) {
    auto trigger = std::make_shared<VorskNotificationTrigger>();
    trigger->Seconds = seconds;
    trigger->Repeats = repeats;
    return trigger;
}

// The number becomes text, 7 giving "7", and that text is what addNotification and Deliver
// compare.
std::shared_ptr<VorskNotification> VorskNotification::Create(std::int32_t id) {
    auto notification = std::make_shared<VorskNotification>();
    notification->Id = std::to_string(id);
    return notification;
}

// Without a trigger the record shows 0 seconds and no repeat, the same as a trigger holding those
// values.
nlohmann::json VorskNotification::ToJson() const {
    return {{"id", Id},
            {"title", Title},
            {"body", Body},
            {"seconds", Trigger ? Trigger->Seconds : 0},
            {"repeats", Trigger ? Trigger->Repeats : false},
            {"payload", DeveloperPayload},
            {"channelId", AndroidExtraOptions.ChannelId},
            {"customView", AndroidExtraOptions.CustomView},
            {"texts", AndroidExtraOptions.CustomViewTexts},
            {"images", AndroidExtraOptions.CustomViewImages}};
}

// The engine's shutdown destroys the instance, so fetch it anew instead of keeping the reference.
VorskNotificationCenter& VorskNotificationCenter::getInstance() { return VorskFacade<VorskNotificationCenter>(); }

void VorskNotificationCenter::SetDelegate(std::weak_ptr<Delegate> target) {
    std::lock_guard lock(_mutex);
    // Held weakly: the centre does not keep the delegate alive, and its owner must.
    _delegate = std::move(target);
}

void VorskNotificationCenter::addNotification(const std::shared_ptr<VorskNotification>& notification) {
    if (!notification) return;
    {
        std::lock_guard lock(_mutex);
        // An id occurs at most once here. Adding "1" to a list of "1", "2" leaves "2", "1", with
        // the new object last. The null check above lets this comparison dereference every entry.
        std::erase_if(_pending, [&](const auto& n) { return n->Id == notification->Id; });
        _pending.push_back(notification);
    }
    VorskRecorder::getInstance().Record("VorskNotificationCenter.addNotification", notification->ToJson());
}

void VorskNotificationCenter::removeAllPendingNotifications() {
    {
        std::lock_guard lock(_mutex);
        _pending.clear();
    }
    VorskRecorder::getInstance().Record("VorskNotificationCenter.removeAllPendingNotifications");
}

// The flag is read now but the answer comes when the queue is drained, so a
// SetNotificationsEnabled call in between does not change it.
void VorskNotificationCenter::isNotificationsEnabledWithCompletion(std::function<void(bool)> completion) {
    if (!completion) return;
    bool enabled = false;
    {
        std::lock_guard lock(_mutex);
        enabled = _enabled;
    }
    Application::Instance().MainThread().Post([completion = std::move(completion), enabled] { completion(enabled); });
}

void VorskNotificationCenter::createNotificationChannelGroup(const VorskNotificationChannelGroup& group) {
    {
        std::lock_guard lock(_mutex);
        // Creating a group again under the same id replaces its name and moves it to the end.
        std::erase_if(_groups, [&](const auto& g) { return g.Id == group.Id; });
        _groups.push_back(group);
    }
    VorskRecorder::getInstance().Record("VorskNotificationCenter.createNotificationChannelGroup", {{"id", group.Id}, {"name", group.Name}});
}

// Replaces by id as groups do. The channel's group is not looked up, so channel and group may be
// created in either order.
void VorskNotificationCenter::createNotificationChannel(const VorskNotificationChannel& channel) {
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_channels, [&](const auto& c) { return c.Id == channel.Id; });
        _channels.push_back(channel);
    }
    VorskRecorder::getInstance().Record("VorskNotificationCenter.createNotificationChannel",
                                        {{"id", channel.Id}, {"name", channel.Name}, {"description", channel.Description}, {"group", channel.Group}});
}

void VorskNotificationCenter::deleteNotificationChannel(const std::string& id) {
    {
        std::lock_guard lock(_mutex);
        // An unknown id changes nothing but is still recorded.
        std::erase_if(_channels, [&](const auto& c) { return c.Id == id; });
    }
    VorskRecorder::getInstance().Record("VorskNotificationCenter.deleteNotificationChannel", {{"id", id}});
}

// The list is a copy, so it can be walked without the lock, but its pointers lead to the same
// notification objects the centre holds.
std::vector<std::shared_ptr<VorskNotification>> VorskNotificationCenter::Pending() const {
    std::lock_guard lock(_mutex);
    return _pending;
}

std::vector<VorskNotificationChannel> VorskNotificationCenter::Channels() const {
    std::lock_guard lock(_mutex);
    return _channels;
}

std::vector<VorskNotificationChannelGroup> VorskNotificationCenter::ChannelGroups() const {
    std::lock_guard lock(_mutex);
    return _groups;
}

void VorskNotificationCenter::SetNotificationsEnabled(bool enabled) {
    std::lock_guard lock(_mutex);
    _enabled = enabled;
}

// An id that is not pending is ignored, so delivering the same id twice reaches the delegate once.
void VorskNotificationCenter::Deliver(const std::string& id, bool clicked) {
    std::shared_ptr<VorskNotification> notification;
    std::shared_ptr<Delegate> target;
    {
        std::lock_guard lock(_mutex);
        const auto found = std::find_if(_pending.begin(), _pending.end(), [&](const auto& n) { return n->Id == id; });
        if (found == _pending.end()) return;
        // Taken before the erase, which drops the list's own reference; this copy keeps the
        // notification alive through the callback.
        notification = *found;
        _pending.erase(found);
        // The shared pointer keeps the delegate alive during the call, and calling it after the
        // lock is released lets it use the centre again, for example to add a new notification.
        target = _delegate.lock();
    }
    // With no living delegate the notification has still left the pending list.
    if (!target) return;
    // A click is reported as a click only, without a receive call before it.
    if (clicked) {
        target->OnNotificationClick(*notification, notification->DeveloperPayload);
    } else {
        target->OnNotificationReceive(*notification, notification->DeveloperPayload);
    }
}

} // namespace Engine::Sdk
