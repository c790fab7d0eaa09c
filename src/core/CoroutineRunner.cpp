/*
 * Hands out one shared component on its own persistent object and passes both forms of coroutine
 * to the engine's routines.
 */
#include "core/CoroutineRunner.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace {
// Held weakly, so this reference does not keep the runner alive. Once it has expired or IsAlive
// rejects it, the next CreateCoroutineRunner call builds a new object.
std::weak_ptr<CoroutineRunner>& Runner() {
    static std::weak_ptr<CoroutineRunner> runner;
    return runner;
}
} // namespace

std::shared_ptr<CoroutineRunner> CoroutineRunner::CreateCoroutineRunner() {
    if (auto existing = Runner().lock(); Engine::IsAlive(existing)) return existing;
    auto object = Engine::GameObject::Create("CoroutineRunner");
    object->DontDestroyOnLoad();
    auto runner = object->AddComponent<CoroutineRunner>();
    Runner() = runner;
    return runner;
}

Engine::RoutineHandle CoroutineRunner::StartCoroutine(Engine::Routine routine) { return StartRoutine(std::move(routine)); }

Engine::RoutineHandle CoroutineRunner::StartCoroutine(std::unique_ptr<Engine::IEnumerator> steps) {
    return Engine::Application::Instance().Routines().Start(std::move(steps), this);
}

void CoroutineRunner::StopCoroutine(Engine::RoutineHandle handle) { StopRoutine(handle); }
