/*
 * Finds the start and complete handlers on the step's own object once and runs them around the
 * step's wait. The lists are also gathered on first use, so a step called before its Awake still
 * has its handlers.
 */
#include "tutorials/ATutorialStep.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quarvel::Tutorials {

void ATutorialStep::CollectHandlers() {
    // The flag is set only once there is an object, so an early call without one is retried later.
    if (collected || !GetGameObject()) return;
    collected = true;
    startHandlers = Tutorials::CollectHandlers<IStartStepHandler>(*GetGameObject());
    completeHandlers = Tutorials::CollectHandlers<ICompleteStepHandler>(*GetGameObject());
}

void ATutorialStep::BeforeStepStart() {
    CollectHandlers();
    for (const auto& handler : startHandlers) handler->BeforeStepStart();
}

void ATutorialStep::AfterStepComplete() {
    CollectHandlers();
    // An exception leaves the loop here and the remaining handlers are skipped, unlike in
    // AfterStepCompleteEach.
    for (const auto& handler : completeHandlers) handler->AfterStepComplete();
}

void ATutorialStep::AfterStepCompleteEach() {
    CollectHandlers();
    for (const auto& handler : completeHandlers) {
        if (IsDestroyedHandler(handler)) continue;
        try {
            handler->AfterStepComplete();
        } catch (const std::exception& e) {
            Engine::Log::Error("ATutorialStep.AfterStepComplete() `{0}`: {1}", GetGameObject() ? GetGameObject()->Name() : "", e.what());
        }
    }
}

} // namespace Quarvel::Tutorials
