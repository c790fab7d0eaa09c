#pragma once

// Events of the player's settings: music, sound and language.

namespace Quarvel::Events {

struct Settings_MusicChange {
    bool Enabled = false;

    Settings_MusicChange() = default;
    explicit Settings_MusicChange(bool enabled) : Enabled(enabled) {}
};

struct Settings_SoundChange {
    bool Enabled = false;

    Settings_SoundChange() = default;
    explicit Settings_SoundChange(bool enabled) : Enabled(enabled) {}
};

// Every text has been localized again in the current language.
struct Settings_LanguageChange {};

} // namespace Quarvel::Events
