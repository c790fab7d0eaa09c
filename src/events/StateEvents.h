#pragma once

// Events of the game state: loading, application focus, progress reset and state changes.

namespace Quarvel::Events {

// The game state has been rebuilt, loaded and written once.
struct State_Loaded {};

// The application gained (true) or lost (false) focus; fired after every state controller was told.
struct State_AppFocus {
    bool Focus = false;

    State_AppFocus() = default;
    explicit State_AppFocus(bool focus) : Focus(focus) {}
};

// The persistent data files are to be replaced by fresh defaults.
struct ResetProgress {};

// A controller's persistent state changed (the upgrades after a delivery or a purchase).
struct StateChanged {};

} // namespace Quarvel::Events
