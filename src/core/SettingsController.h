#pragma once

#include "core/StateController.h"

#include <pugixml.hpp>

namespace Quarvel::Core {

namespace Settings {
// The player's switches (element "settings").
struct State {
    bool MusicOn = true;
    bool SoundsOn = true;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
};
} // namespace Settings

// The player's music and sound switches ("settings"): saved, and announced on the event bus
// together with language changes.
class SettingsController final : public StateController<SettingsController> {
public:
    using StateController::StateController;
    ~SettingsController() override;

    bool MusicOn() const { return _state.MusicOn; }
    // A new value is stored, announced and saved; the current value does nothing.
    void SetMusicOn(bool value);
    bool SoundsOn() const { return _state.SoundsOn; }
    void SetSoundsOn(bool value);

    void Init() override;
    void Reset() override;
    // Announces the loaded music switch, then the sound switch.
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

    void LangChanged();

private:
    void Unsubscribe();

    Settings::State _state;
    bool _subscribed = false;
};

} // namespace Quarvel::Core
