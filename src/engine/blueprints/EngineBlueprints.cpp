/*
 * Runs the UI registration of blueprint components and then the motion one, in one call.
 */
#include "engine/blueprints/EngineBlueprints.h"

#include "engine/motion/MotionBlueprints.h"
#include "engine/ui/UiBlueprints.h"

namespace Engine {

void RegisterEngineBlueprintComponents() {
    UI::RegisterBlueprintComponents();
    Motion::RegisterBlueprintComponents();
}

} // namespace Engine
