/*
 * Keeps one shared overlay pointer in a function-local static; Set replaces it, and a hook
 * registered on first access drops it on an application reset.
 */
#include "tutorials/ITutorialOverlay.h"

#include "engine/Application.h"

namespace Quarvel::Tutorials {

namespace {
std::shared_ptr<ITutorialOverlay>& Slot() {
    static std::shared_ptr<ITutorialOverlay> overlay;
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { Slot().reset(); });
        return true;
    }();
    (void)hooked;
    return overlay;
}
} // namespace

void TutorialOverlay::Set(std::shared_ptr<ITutorialOverlay> overlay) { Slot() = std::move(overlay); }

ITutorialOverlay* TutorialOverlay::Get() { return Slot().get(); }

} // namespace Quarvel::Tutorials
