#pragma once

#include "engine/Component.h"
#include "tutorials/ITutorialOverlay.h"
#include "tutorials/TutorialHandlers.h"

#include <string>

namespace Quarvel::Tutorials {

// An authored overlay or talker handler (TutorShowScreen, TutorAddHoleOnWindow, TutorShowTalker
// ...) handed to the scene's overlay with its fields. The overlay's own components replace these
// where they are registered; without an overlay the call is logged and the step goes on.
class OverlayStepHandler : public Engine::Component, public IStartStepHandler, public ICompleteStepHandler {
public:
    OverlayHandlerCall call;

    void BeforeStepStart() override;
    void AfterStepComplete() override;

private:
    const OverlayHandlerCall& Prepared();
};

} // namespace Quarvel::Tutorials
