#pragma once

namespace Quarvel::Scenes {

// Hands the level flow and its windows the features that live elsewhere: the TV ad and the
// offers as lobby steps, the win window's doubling ad, the stage buttons' drone. Each call asks for the live controller, so
// the registration outlives reloads of the state.
struct LobbyFeatureSteps {
    static void Register();
};

} // namespace Quarvel::Scenes
