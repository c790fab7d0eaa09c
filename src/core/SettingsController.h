#pragma once

#include "core/StateController.h"
#include "core/persistence/CoreStates.h"

#include <pugixml.hpp>

namespace Quarvel::Core {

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

    State::Settings::State _state;
    bool _subscribed = false;
};

} // namespace Quarvel::Core
