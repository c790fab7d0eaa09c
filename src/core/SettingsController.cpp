#include "core/SettingsController.h"

#include "core/GameState.h"
#include "core/utils/XmlUtils.h"
#include "engine/localization/LocalizationManager.h"
#include "events/EventManager.h"
#include "events/SettingsEvents.h"

#include <utility>

namespace Quarvel::Core {

namespace XmlUtils = Ostrel::Utils::XmlUtils;
using Ostrel::Events::EventManager;

Settings::State& Settings::State::Load(pugi::xml_node node) {
    MusicOn = XmlUtils::GetAttrValue(node, "music", MusicOn);
    SoundsOn = XmlUtils::GetAttrValue(node, "sounds", SoundsOn);
    return *this;
}

void Settings::State::Save(pugi::xml_node elem) const {
    XmlUtils::AddAttrValue(elem, "music", MusicOn);
    XmlUtils::AddAttrValue(elem, "sounds", SoundsOn);
}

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
    Engine::LocalizationManager::Instance().OnLocalizeEvent.Add({this, &SettingsController::LangChanged});
    _subscribed = true;
}

void SettingsController::Reset() {
    StateController::Reset();
    Unsubscribe();
}

void SettingsController::Unsubscribe() {
    if (!std::exchange(_subscribed, false)) return;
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
