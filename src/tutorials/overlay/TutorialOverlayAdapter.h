#pragma once

#include "tutorials/ITutorialOverlay.h"
#include "tutorials/overlay/OverlayHandlerHost.h"

namespace Quarvel::Tutorials {

// The scene's overlay as the tutorial engine sees it: the screen's taps, and the handlers that a
// tutorial file authors as texts, run by one host so that the handler made before a step ends it.
class TutorialOverlayAdapter final : public ITutorialOverlay {
public:
    std::function<void()> AddClickListener(std::function<void()> onClick) override;
    void BeforeStepStart(const OverlayHandlerCall& call) override;
    void AfterStepComplete(const OverlayHandlerCall& call) override;

    // The overlay of the scene being built and the overlay's seams to the tutorials controller
    // and the start-level window.
    static void Install();

private:
    OverlayHandlerHost host;
};

} // namespace Quarvel::Tutorials
