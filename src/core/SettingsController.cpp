/*
 * Holds the music and sound switches and announces their changes as events. A setter stores the
 * value, fires the event and then asks the owner to save, while Load announces what it read
 * without saving. Language changes arrive from the localization manager and are passed on as an
 * event between Init and Reset.
 */
#include "core/SettingsController.h"

#include "core/GameState.h"
#include "core/ProcessExit.h"
#include "engine/localization/LocalizationManager.h"
#include "events/EventManager.h"
#include "events/SettingsEvents.h"

#include <utility>

namespace Quarvel::Core {

using Ostrel::Events::EventManager;

SettingsController::~SettingsController() { Unsubscribe(); }

void SettingsController::SetMusicOn(bool value) {
    // Setting the current value again fires no event and writes no save.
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
    Engine::LocalizationManager::Instance().OnLocalizeEvent.Add({this, &SettingsController::LangChanged});
    _subscribed = true;
}

void SettingsController::Reset() {
    StateController::Reset();
    Unsubscribe();
}

void SettingsController::Unsubscribe() {
    // The exchange clears the flag first, so the destructor after a Reset removes nothing twice.
    // During process exit the manager is not touched, as it may already be destroyed.
    if (!std::exchange(_subscribed, false) || ProcessExit::Exiting()) return;
    Engine::LocalizationManager::Instance().OnLocalizeEvent.Remove({this, &SettingsController::LangChanged});
}

void SettingsController::Load(const pugi::xml_node& node) {
    _state.Load(node);
    // Both events fire even if the loaded values equal the old ones, so listeners such as the
    // music player take over the saved state.
    EventManager::Fire(Events::Settings_MusicChange(_state.MusicOn));
    EventManager::Fire(Events::Settings_SoundChange(_state.SoundsOn));
}

void SettingsController::Save(pugi::xml_node& element) { _state.Save(element); }

void SettingsController::LangChanged() { EventManager::Fire<Events::Settings_LanguageChange>(); }

} // namespace Quarvel::Core
