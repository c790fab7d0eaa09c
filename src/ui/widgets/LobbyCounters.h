#pragma once

#include "engine/GameObject.h"

#include <memory>

namespace Quarvel::UI {

// The lives, coins and crystals counters across the top of the lobby, on a canvas of their own
// below the windows, with the flying icons' controller.
struct LobbyCounters {
    static constexpr const char* BlueprintPath = "UserInterface/Blueprints/Widgets/LobbyCounters";
    static constexpr const char* CanvasName = "LobbyCanvas";
    static constexpr int SortingOrder = 5; // windows draw at 10

    // The canvas with the counters; null (logged) when the blueprint cannot be built.
    static std::shared_ptr<Engine::GameObject> Create();
};

} // namespace Quarvel::UI
