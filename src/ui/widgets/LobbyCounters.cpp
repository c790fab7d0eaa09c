/*
 * Builds the lobby's counter canvas from a blueprint. The canvas is created first and is what the
 * caller gets in each case: a missing blueprint or an exception is logged, and the canvas is
 * returned as it then stands, possibly without counters.
 */
#include "ui/widgets/LobbyCounters.h"

#include "engine/EngineBlueprints.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "ui/WindowBlueprints.h"

#include <exception>

namespace Quarvel::UI {

std::shared_ptr<Engine::GameObject> LobbyCounters::Create() {
    auto canvas = Engine::UI::CreateScreenCanvas(CanvasName, SortingOrder);
    try {
        // Both registrations precede the load, so the blueprint's component types are known when
        // it is built.
        Engine::RegisterEngineBlueprintComponents();
        RegisterWindowBlueprintComponents();
        auto blueprint = Engine::Blueprint::Load(BlueprintPath);
        if (!blueprint) {
            Engine::Log::Error("LobbyCounters.Create() blueprint not found: '{0}'", BlueprintPath);
            return canvas;
        }
        blueprint->Instantiate(canvas.get());
    } catch (const std::exception& e) {
        Engine::Log::Error("LobbyCounters.Create() Error: {0}", e.what());
    }
    return canvas;
}

} // namespace Quarvel::UI
