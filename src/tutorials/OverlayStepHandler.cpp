/*
 * Forwards an authored handler call to whichever overlay is set at that moment, looking it up anew
 * for both phases. A missing overlay is logged only before the step; afterwards it is passed over
 * silently.
 */
#include "tutorials/OverlayStepHandler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quarvel::Tutorials {

const OverlayHandlerCall& OverlayStepHandler::Prepared() {
    // Filled in on first use and then kept; a step name that was authored is not overwritten.
    if (call.Step.empty() && GetGameObject()) call.Step = GetGameObject()->Name();
    return call;
}

void OverlayStepHandler::BeforeStepStart() {
    auto* overlay = TutorialOverlay::Get();
    if (!overlay) {
        Engine::Log::Warning("{0} ({1}): no tutorial overlay in the scene", call.Handler, Prepared().Step);
        return;
    }
    overlay->BeforeStepStart(Prepared());
}

void OverlayStepHandler::AfterStepComplete() {
    if (auto* overlay = TutorialOverlay::Get()) overlay->AfterStepComplete(Prepared());
}

} // namespace Quarvel::Tutorials
