#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>

// The host of routines that continue over frames.
using ICoroutineRunner = Engine::ICoroutineRunner;

// The process's one routine host: a component on an object that survives scene loads, so its
// routines step once per frame on the main thread across scene changes.
class CoroutineRunner final : public Engine::Component, public ICoroutineRunner {
public:
    // Creates the runner's object on first call; later calls return the same runner.
    static std::shared_ptr<CoroutineRunner> CreateCoroutineRunner();

    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override;
    Engine::RoutineHandle StartCoroutine(std::unique_ptr<Engine::IEnumerator> steps) override;
    void StopCoroutine(Engine::RoutineHandle handle) override;
};
