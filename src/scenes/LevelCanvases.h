#pragma once

#include "engine/GameObject.h"

#include <memory>

namespace Quarvel::Game {
class LevelTimer;
}

namespace Quarvel::Scenes {

// The level's own interface: a canvas below the windows with the countdown at the top.
struct LevelCanvases {
    static constexpr const char* LevelCanvasName = "LevelCanvas";
    static constexpr int SortingOrder = 5; // with the lobby's counters, below the windows

    static std::shared_ptr<Engine::GameObject> CreateLevelCanvas();
    // The countdown on the level canvas: "Timer" with "Min", "Delim", "Sec" and the "Fill" bar.
    static std::shared_ptr<Game::LevelTimer> CreateTimer(Engine::GameObject& levelCanvas);
    // Builds the blueprint's objects under the canvas; logged when it cannot.
    static void AddWidget(Engine::GameObject& canvas, const char* blueprintPath);
    static constexpr const char* PlayButtonBlueprint = "UserInterface/Blueprints/Widgets/PlayButtonWidget";
    static constexpr const char* StageBlueprint = "UserInterface/Blueprints/Widgets/StageUI";
};

} // namespace Quarvel::Scenes
