/*
 * Ties the scheduler and the platform to the life of the game state. Init installs the callbacks,
 * PostLoad passes the loaded switches to the scheduler and starts the channel update, and each
 * loss of focus builds the schedule afresh and posts it, while regaining focus removes it.
 * Callbacks and the settings' toggle hold only a weak handle to _alive, so Reset and the
 * destructor can cut them off by clearing it. The push switch lives both in the saved record and
 * in the scheduler, and the two must be changed together.
 */
#include "services/notifications/NotificationController.h"

#include "core/GameState.h"
#include "core/utils/EnumTraits.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/localization/LocalizationManager.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "events/SettingsEvents.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "ui/windows/settings/PushSwitch.h"

#include <set>

namespace Quarvel::Core::State {

namespace {
using Ostrel::Events::EventManager;
using Quarvel::State::Notifications::AndroidNotificationsPlatform;
using Quarvel::State::Notifications::ScheduledNotificationData;
using E = Quarvel::Utils::AnalyticsUtils::Event;

// The settings' toggle reaches the controller of the running game state through this.
class ControllerPushSwitch final : public UI::IPushSwitch {
public:
    // The handle is weak and its content may be null, so both the lock and the pointer are checked
    // at each use.
    explicit ControllerPushSwitch(std::weak_ptr<NotificationController*> target) : Target(std::move(target)) {}
    bool EnablePush() const override {
        const auto target = Target.lock();
        // Without a live controller the toggle shows as on.
        return !target || !*target || (*target)->PushEnabled();
    }
    void SetPushEnabled(bool enabled) override {
        if (const auto target = Target.lock(); target && *target) (*target)->SetPushEnabled(enabled);
    }
    std::weak_ptr<NotificationController*> Target;
};
} // namespace

// The provider is copied into configProvider and then moved into the scheduler. Members are
// initialized in the order of their declaration, so configProvider must stay declared before
// scheduler, or it would receive an empty pointer.
NotificationController::NotificationController(GameState& owner, std::shared_ptr<AnalyticsController> analyticsController,
                                               std::shared_ptr<Platform> notificationsPlatform, std::shared_ptr<Provider> provider,
                                               std::shared_ptr<ICoroutineRunner> runner)
    : StateController<NotificationController>(owner), analytics(std::move(analyticsController)), platform(std::move(notificationsPlatform)),
      configProvider(provider), coroutineRunner(std::move(runner)), scheduler(std::move(provider)),
      _alive(std::make_shared<NotificationController*>(this)) {}

NotificationController::~NotificationController() {
    *_alive = nullptr;
    EventManager::Unsubscribe<Events::Settings_LanguageChange>(this, &NotificationController::OnLanguageChange);
}

// The centre's callbacks capture the weak handle instead of this, because the centre may keep them
// longer than the controller lives.
void NotificationController::Init() {
    auto& centre = Engine::NotificationCentre::Instance();
    std::weak_ptr<NotificationController*> alive = _alive;
    centre.Received = [alive](const Engine::LocalNotification& n) {
        if (auto self = alive.lock(); self && *self) (*self)->Report(E::NotificationRecieved, n);
    };
    centre.Opened = [alive](const Engine::LocalNotification& n) {
        if (auto self = alive.lock(); self && *self) (*self)->Report(E::NotificationAppLuanched, n);
    };
    if (platform) platform->ResetNotifications();
    EventManager::Subscribe<Events::Settings_LanguageChange>(this, &NotificationController::OnLanguageChange);
    UI::PushSwitch::Set(std::make_shared<ControllerPushSwitch>(_alive));
}

void NotificationController::Reset() {
    state = State{};
    if (coroutineRunner && channelsRoutine != Engine::InvalidRoutine) coroutineRunner->StopCoroutine(channelsRoutine);
    channelsRoutine = Engine::InvalidRoutine;
    if (platform) platform->ResetNotifications();
    EventManager::Unsubscribe<Events::Settings_LanguageChange>(this, &NotificationController::OnLanguageChange);
    // Only this controller's own switch is taken out; one installed by another controller stays.
    // The comparison needs the current handle, so it must run before _alive is replaced below.
    if (const auto* installed = dynamic_cast<const ControllerPushSwitch*>(UI::PushSwitch::Get()); installed && installed->Target.lock() == _alive)
        UI::PushSwitch::Set(nullptr);
    // A fresh handle: callbacks of the centre made for this run no longer reach the controller.
    *_alive = nullptr;
    // Callbacks and a toggle made earlier still point at the old handle; Init has to run again to
    // install new ones.
    _alive = std::make_shared<NotificationController*>(this);
}

void NotificationController::Load(const pugi::xml_node& node) { state.Load(node); }

// The loaded version is kept before it is overwritten: a record with version 0 gives lastVersion 0
// and versionUpdated true, and is saved as version 1 from then on. The scheduler has no access to
// the record, so its switches are copied here.
void NotificationController::PostLoad() {
    lastVersion = state.Version;
    versionUpdated = lastVersion != Version;
    state.Version = Version;
    scheduler.EnableLogs = state.EnableScheduleLogs;
    scheduler.PushEnabled = state.EnablePush;
    StartUpdateChannels();
}

void NotificationController::Save(pugi::xml_node& element) { state.Save(element); }

// Clearing on return means the next loss of focus starts from an empty list, so nothing is posted
// twice.
void NotificationController::OnAppFocus(bool focus) {
    if (!platform) return;
    if (focus) {
        platform->ResetNotifications();
    } else {
        ScheduleAndPost();
    }
}

// Losing focus must never fail the game: a bad table or a platform error is logged.
void NotificationController::ScheduleAndPost() {
    // The handler surrounds the whole loop: if one notification throws, those already sent stay
    // posted and the rest are skipped.
    try {
        for (const auto& notification : scheduler.ScheduleNotifications()) {
            // The entry is copied so that its row can be exchanged. A row with variants is
            // replaced by one of them chosen at random, while the scheduled time stays that of the
            // original row.
            ScheduledNotificationData variant = notification;
            const auto& variants = notification.pushNotificationData->Variants;
            if (!variants.empty())
                variant.pushNotificationData = variants[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(variants.size())))];
            platform->SendNotification(variant, state.EnableSendLogs);
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("NotificationController.OnAppFocus() Error: {0}", e.what());
    }
}

// Setting the value it already has does nothing: no save, no event and no analytics.
void NotificationController::SetPushEnabled(bool enabled) {
    if (state.EnablePush == enabled) return;
    state.EnablePush = enabled;
    scheduler.PushEnabled = enabled;
    if (enabled) {
        std::weak_ptr<NotificationController*> alive = _alive;
        // The answer arrives through a callback, possibly after the controller is gone, hence the
        // weak handle. The player is sent on to the permission request only if the system does not
        // allow notifications.
        Engine::NotificationCentre::Instance().IsNotificationsEnabled([alive](bool allowed) {
            if (auto self = alive.lock(); self && *self && !allowed) (*self)->PermissionRequest();
        });
    }
    Owner.Save();
    EventManager::Fire(Events::Notification_Switch(enabled));
    if (!enabled && analytics) {
        Services::AnalyticsParams parameters;
        analytics->NotificationEvent(E::NotificationDisabled, "", parameters, true);
    }
}

// The first request is marked in the record and saved. Later requests save only when a record
// loaded with version 0 or less has not been through here yet; clearing versionUpdated makes that
// happen once per load. Either way there is at most one save.
void NotificationController::PermissionRequest() {
    bool saveDue = false;
    if (versionUpdated && lastVersion <= 0) {
        versionUpdated = false;
        saveDue = true;
    }
    // Runs before PushRequested is set, so the platform is told whether this is the first request.
    if (platform) platform->PermissionsRequest(!state.PushRequested);
    if (!state.PushRequested) {
        state.PushRequested = true;
        Owner.Save();
    } else if (saveDue) {
        Owner.Save();
    }
}

// Reached after loading and at each change of language. If the record already names the current
// language nothing is started, and SendNotification creates channels as it needs them.
void NotificationController::StartUpdateChannels() {
    const std::string& language = Engine::LocalizationManager::Instance().CurrentLanguage();
    if (state.ChannelsLanguage == language) return;
    state.ChannelsLanguage = language;
    if (!coroutineRunner) return;
    // An earlier update may still be working through its frames; it is stopped so that two never
    // run side by side.
    if (channelsRoutine != Engine::InvalidRoutine) coroutineRunner->StopCoroutine(channelsRoutine);
    auto data = configProvider ? configProvider->GetConfigData() : nullptr;
    channelsRoutine = coroutineRunner->StartCoroutine(UpdateChannels(std::move(data)));
}

// The table is taken by value, so the coroutine's own shared pointer keeps it alive across frames.
Engine::Routine NotificationController::UpdateChannels(std::shared_ptr<Quarvel::Configs::PushNotificationsDataSet> data) {
    if (data) {
        // The names are gathered before the first wait, so no iterator into the table is held from
        // one frame to the next. Rows with channels A, B, A give A, B. If a row throws, the
        // channels found before it are still created.
        std::vector<std::string> channels;
        std::set<std::string> handled;
        try {
            for (const auto& [id, row] : data->NotificationsDictionary()) {
                std::string channel(Utils::EnumTraits<Quarvel::Configs::NotificationChannel>::ToString(row->NotificationChannel()));
                if (handled.insert(channel).second) channels.push_back(std::move(channel));
            }
        } catch (const std::exception& e) {
            Engine::Log::Error("NotificationController.UpdateChannels() Error: {0}", e.what());
        }
        for (const auto& channel : channels) {
            const auto& localization = Engine::LocalizationManager::Instance();
            const auto title = localization.GetTranslation(AndroidNotificationsPlatform::ChannelNameTerm(channel));
            const auto description = localization.GetTranslation(AndroidNotificationsPlatform::ChannelDescTerm(channel));
            // Both texts are required; a channel lacking either is logged and passed over, and the
            // others go on.
            if (title && description) {
                if (platform) platform->CreateChannel(channel, *title, *description);
            } else {
                Engine::Log::Error("CreateChannel {0} can't get translation", channel);
            }
            // One channel is handled per frame, which spreads the platform calls out.
            Engine::NextFrame next{};
            co_await next;
        }
    }
    // Cleared at the end so that a later language change or Reset does not stop a finished
    // routine. The save then stores the language set in StartUpdateChannels.
    channelsRoutine = Engine::InvalidRoutine;
    Owner.Save();
}

void NotificationController::OnLanguageChange(const Events::Settings_LanguageChange&) { StartUpdateChannels(); }

// The id sent is the one SendNotification put in the payload, so for a row with variants it is the
// chosen variant's.
void NotificationController::Report(const char* eventName, const Engine::LocalNotification& notification) {
    const auto id = notification.Payload.find("Id");
    if (id == notification.Payload.end() || !analytics) return;
    Services::AnalyticsParams parameters;
    analytics->NotificationEvent(eventName, id->second, parameters, false);
}

} // namespace Quarvel::Core::State
