#include "core/SettingsController.h"

#include "core/GameState.h"
#include "engine/localization/LocalizationManager.h"
#include "events/EventManager.h"
#include "events/SettingsEvents.h"

#include <utility>

namespace Quarvel::Core {

using Ostrel::Events::EventManager;

namespace {

// True once the process's static objects are being destroyed (the game state left to the exit
// without Application::Shutdown). The localization manager may be gone by then, so nothing may
// reach it.
bool& Exiting() {
    static bool exiting = false; // trivially destructible: readable to the very end
    return exiting;
}

// Made just after the localization manager's storage, so it is destroyed before that storage.
void WatchExit() {
    struct Watch {
        ~Watch() { Exiting() = true; }
    };
    static Watch watch;
}

} // namespace

SettingsController::~SettingsController() { Unsubscribe(); }

void SettingsController::SetMusicOn(bool value) {
    if (value == _state.MusicOn) return;
    _state.MusicOn = value;
    EventManager::Fire(Events::Settings_MusicChange(value));
    Owner.Save();
}

void SettingsController::SetSoundsOn(bool value) {
    if (value == _state.SoundsOn) return;
    _state.SoundsOn = value;
    EventManager::Fire(Events::Settings_SoundChange(value));
    Owner.Save();
}

void SettingsController::Init() {
    StateController::Init();
    auto& localization = Engine::LocalizationManager::Instance();
    WatchExit();
    localization.OnLocalizeEvent.Add({this, &SettingsController::LangChanged});
    _subscribed = true;
}

void SettingsController::Reset() {
    StateController::Reset();
    Unsubscribe();
}

void SettingsController::Unsubscribe() {
    if (!std::exchange(_subscribed, false) || Exiting()) return;
    Engine::LocalizationManager::Instance().OnLocalizeEvent.Remove({this, &SettingsController::LangChanged});
}

void SettingsController::Load(const pugi::xml_node& node) {
    _state.Load(node);
    EventManager::Fire(Events::Settings_MusicChange(_state.MusicOn));
    EventManager::Fire(Events::Settings_SoundChange(_state.SoundsOn));
}

void SettingsController::Save(pugi::xml_node& element) { _state.Save(element); }

void SettingsController::LangChanged() { EventManager::Fire<Events::Settings_LanguageChange>(); }

} // namespace Quarvel::Core
