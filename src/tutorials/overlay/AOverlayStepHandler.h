#pragma once

#include "engine/Component.h"
#include "tutorials/TutorialHandlers.h"

#include <memory>
#include <string>

namespace Quarvel::Tutorials {

class TutorialScreen;
class Talker;

// Base of the overlay's and the talker's step handlers: what runs before a step waits and after
// its wait ended (also when the tutorial is stopped early, so it undoes the first). Both are
// empty unless a handler needs them.
class AOverlayStepHandler : public Engine::Component, public IStartStepHandler, public ICompleteStepHandler {
public:
    void BeforeStepStart() override {}
    void AfterStepComplete() override {}

    // The class name, as authored and as messages name the handler.
    virtual const char* HandlerName() const = 0;
    // The handler as log lines name it: its class and its object.
    std::string Describe() const;

protected:
    // The authored overlay or talker, else the one of the loaded scenes; throws when there is none.
    std::shared_ptr<TutorialScreen> RequireScreen(const std::shared_ptr<TutorialScreen>& authored) const;
    std::shared_ptr<Talker> RequireTalker(const std::shared_ptr<Talker>& authored) const;
};

} // namespace Quarvel::Tutorials
