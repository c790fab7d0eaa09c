#include "tutorials/ATutorialStep.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quarvel::Tutorials {

void ATutorialStep::CollectHandlers() {
    if (collected || !GetGameObject()) return;
    collected = true;
    for (const auto& component : GetGameObject()->Components()) {
        if (auto start = std::dynamic_pointer_cast<IStartStepHandler>(component)) startHandlers.push_back(start);
        if (auto complete = std::dynamic_pointer_cast<ICompleteStepHandler>(component)) completeHandlers.push_back(complete);
    }
}

void ATutorialStep::BeforeStepStart() {
    CollectHandlers();
    for (const auto& handler : startHandlers) handler->BeforeStepStart();
}

void ATutorialStep::AfterStepComplete() {
    CollectHandlers();
    for (const auto& handler : completeHandlers) handler->AfterStepComplete();
}

void ATutorialStep::AfterStepCompleteEach() {
    CollectHandlers();
    for (const auto& handler : completeHandlers) {
        // A handler destroyed with its scene has tidied up in its own OnDestroy.
        if (const auto* object = dynamic_cast<const Engine::Object*>(handler.get()); object && object->IsDestroyed()) continue;
        try {
            handler->AfterStepComplete();
        } catch (const std::exception& e) {
            Engine::Log::Error("ATutorialStep.AfterStepComplete() `{0}`: {1}", GetGameObject() ? GetGameObject()->Name() : "", e.what());
        }
    }
}

} // namespace Quarvel::Tutorials
