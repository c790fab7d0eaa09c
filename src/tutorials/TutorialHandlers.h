#pragma once

#include "engine/GameObject.h"

#include <memory>
#include <vector>

namespace Quarvel::Tutorials {

// What components beside an executor or a step do around it. Each runs in component order.

class ITutorialStartHandler {
public:
    virtual ~ITutorialStartHandler() = default;
    virtual void BeforeTutorialStart() = 0;
};

// Also runs on a forced stop, so it undoes what the start handler did.
class ITutorialCompleteHandler {
public:
    virtual ~ITutorialCompleteHandler() = default;
    virtual void AfterTutorialComplete() = 0;
};

class IStartStepHandler {
public:
    virtual ~IStartStepHandler() = default;
    virtual void BeforeStepStart() = 0;
};

// Also runs on a forced stop of the step's tutorial.
class ICompleteStepHandler {
public:
    virtual ~ICompleteStepHandler() = default;
    virtual void AfterStepComplete() = 0;
};

// The components of the object that implement I, in component order.
template <typename I>
std::vector<std::shared_ptr<I>> CollectHandlers(const Engine::GameObject& object) {
    std::vector<std::shared_ptr<I>> found;
    for (const auto& component : object.Components())
        if (auto handler = std::dynamic_pointer_cast<I>(component)) found.push_back(handler);
    return found;
}

// A handler destroyed with its scene has tidied up in its own OnDestroy.
template <typename I>
bool IsDestroyedHandler(const std::shared_ptr<I>& handler) {
    const auto* object = dynamic_cast<const Engine::Object*>(handler.get());
    return object && object->IsDestroyed();
}

} // namespace Quarvel::Tutorials
