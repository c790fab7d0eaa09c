#pragma once

#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/di/Container.h"

#include <atomic>
#include <memory>

namespace Quarvel::Services {

// Starts the hosted analytics and crash-reporting library. Its dependency check answers on a
// worker thread and only sets a flag; a routine reads the flag once per frame and, on the main
// thread, marks the library ready and raises OnInitialized once.
class CloudInitializer {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::ICoroutineRunner>>;

    explicit CloudInitializer(std::shared_ptr<Engine::ICoroutineRunner> runner);

    bool IsInitialized() const { return _isInitialized; }
    // Raised once when the library is ready; its subscribers are dropped afterwards.
    Engine::Signal<> OnInitialized;

private:
    Engine::Routine WaitForReady();

    bool _isInitialized = false;
    std::shared_ptr<std::atomic<bool>> readyToUse = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Engine::ICoroutineRunner> _runner;
};

} // namespace Quarvel::Services
