/*
 * Registers the interface, motion and localization components in one call, through the function
 * that each module provides for it.
 */
#include "engine/EngineBlueprints.h"

#include "engine/localization/LocalizationBlueprints.h"
#include "engine/motion/MotionBlueprints.h"
#include "engine/ui/UiBlueprints.h"

namespace Engine {

void RegisterEngineBlueprintComponents() {
    UI::RegisterBlueprintComponents();
    Motion::RegisterBlueprintComponents();
    RegisterLocalizationBlueprintComponents();
}

} // namespace Engine
