#pragma once

#include "core/CoroutineRunner.h"
#include "core/StateController.h"
#include "core/persistence/CoreStates.h"
#include "engine/di/Container.h"
#include "engine/notifications/NotificationCentre.h"
#include "services/notifications/INotificationsPlatform.h"
#include "services/notifications/NotificationScheduler.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Quarvel::Events {
struct Settings_LanguageChange;
}

namespace Quarvel::Core::State {

class AnalyticsController;

// State controller "notifications": posts the scheduled local notifications when the
// application loses focus and removes them when it comes back; keeps the player's push switch
// and the channels' names in the current language, and reports notifications received and
// opened to analytics.
class NotificationController final : public StateController<NotificationController> {
public:
    using Provider = Quarvel::State::Notifications::NotificationScheduler::Provider;
    using Platform = Quarvel::State::Notifications::INotificationsPlatform;
    using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<AnalyticsController>, std::shared_ptr<Platform>, std::shared_ptr<Provider>,
                                      std::shared_ptr<ICoroutineRunner>>;

    static constexpr std::int32_t Version = 1;

    // The record "notifications" is the save's own, described once with the other records.
    using State = Notifications::State;

    NotificationController(GameState& owner, std::shared_ptr<AnalyticsController> analyticsController,
                           std::shared_ptr<Platform> notificationsPlatform, std::shared_ptr<Provider> provider,
                           std::shared_ptr<ICoroutineRunner> runner);
    ~NotificationController() override;

    void Init() override;
    void PostInit() override {}
    void Update() override {}
    void Reset() override;
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;
    void OnAppFocus(bool focus) override;

    bool PushEnabled() const { return state.EnablePush; }
    void SetPushEnabled(bool enabled);

    const State& Record() const { return state; }
    Quarvel::State::Notifications::NotificationScheduler& Scheduler() { return scheduler; }
    std::int32_t LastVersion() const { return lastVersion; }
    bool VersionUpdated() const { return versionUpdated; }

private:
    void ScheduleAndPost();
    void PermissionRequest();
    void StartUpdateChannels();
    Engine::Routine UpdateChannels(std::shared_ptr<Quarvel::Configs::PushNotificationsDataSet> data);
    void OnLanguageChange(const Events::Settings_LanguageChange& e);
    void Report(const char* eventName, const Engine::LocalNotification& notification);

    State state;
    std::shared_ptr<AnalyticsController> analytics;
    std::shared_ptr<Platform> platform;
    std::shared_ptr<Provider> configProvider;
    std::shared_ptr<ICoroutineRunner> coroutineRunner;
    Quarvel::State::Notifications::NotificationScheduler scheduler;
    Engine::RoutineHandle channelsRoutine = Engine::InvalidRoutine;
    std::int32_t lastVersion = 0;
    bool versionUpdated = false;
    // Callbacks made before this one was destroyed must not reach it.
    std::shared_ptr<NotificationController*> _alive;
};

} // namespace Quarvel::Core::State
