/*
 * Names a step handler for messages and finds the screen or talker it works on: the authored one
 * while it is alive, else the one reached through TutorialScreen::Find(), else an exception.
 */
#include "tutorials/overlay/AOverlayStepHandler.h"

#include "engine/GameObject.h"
#include "tutorials/overlay/Talker.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

std::string AOverlayStepHandler::Describe() const {
    const auto* object = GetGameObject();
    return std::string(HandlerName()) + " (" + (object ? object->Name() : std::string("-")) + ")";
}

std::shared_ptr<TutorialScreen> AOverlayStepHandler::RequireScreen(const std::shared_ptr<TutorialScreen>& authored) const {
    // A shared_ptr can outlive the engine object's destruction, so a non-null pointer alone is not
    // enough.
    if (authored && !authored->IsDestroyed()) return authored;
    if (auto found = TutorialScreen::Find()) return found;
    throw std::runtime_error(std::string(HandlerName()) + " - tutorialScreen is null");
}

std::shared_ptr<Talker> AOverlayStepHandler::RequireTalker(const std::shared_ptr<Talker>& authored) const {
    if (authored && !authored->IsDestroyed()) return authored;
    // A screen without a talker counts as no talker and leads to the exception.
    if (auto screen = TutorialScreen::Find(); screen && screen->talker) return screen->talker;
    throw std::runtime_error(std::string(HandlerName()) + " - talker is null");
}

} // namespace Quarvel::Tutorials
