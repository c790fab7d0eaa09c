#include "services/crash/CloudInitializer.h"

#include "engine/Log.h"
#include "engine/services/CloudLibrary.h"

namespace Quarvel::Services {

CloudInitializer::CloudInitializer(std::shared_ptr<Engine::ICoroutineRunner> runner) : _runner(std::move(runner)) {
    auto ready = readyToUse;
    Engine::CloudLibrary::CheckAndFixDependenciesAsync([ready](Engine::CloudLibrary::DependencyStatus status) {
        if (status == Engine::CloudLibrary::DependencyStatus::Available) {
            ready->store(true);
        } else {
            Engine::Log::Error("CloudInitializer: could not resolve all dependencies: UnavailableOther");
        }
    });
    if (_runner) _runner->StartCoroutine(WaitForReady());
}

Engine::Routine CloudInitializer::WaitForReady() {
    auto ready = readyToUse;
    // The flag is read on a later frame even when the check answered at once, so that the
    // readiness always arrives through the frame, never inside the constructor.
    do {
        co_await Engine::NextFrame{};
    } while (!ready->load());
    _isInitialized = true;
    auto subscribers = std::move(OnInitialized);
    OnInitialized.Clear();
    subscribers.Invoke();
}

} // namespace Quarvel::Services
