#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "tutorials/TutorialHandlers.h"

#include <memory>
#include <vector>

namespace Quarvel::Tutorials {

// One step of a tutorial: it waits for one thing. The components beside it that implement the
// step handler interfaces run before it waits and after its wait ended (in component order).
class ATutorialStep : public Engine::Component {
public:
    void BeforeStepStart();
    void AfterStepComplete();
    // The complete handlers one by one, each failure logged, so one broken handler does not keep
    // the others from undoing what the step's start did (a forced stop).
    void AfterStepCompleteEach();
    // The routine the executor waits on; the step is complete when it ends.
    virtual Engine::Routine Execute() = 0;

protected:
    void Awake() override { CollectHandlers(); }

private:
    void CollectHandlers();

    bool collected = false;
    std::vector<std::shared_ptr<IStartStepHandler>> startHandlers;
    std::vector<std::shared_ptr<ICompleteStepHandler>> completeHandlers;
};

} // namespace Quarvel::Tutorials
