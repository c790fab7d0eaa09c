#pragma once

#include "engine/Application.h"

#include <memory>
#include <mutex>

namespace Engine::Sdk {

// The process-wide instance of a facade, made on first use under a lock; the engine's shutdown
// drops it, so the next use starts fresh.
template <typename T>
T& VorskFacade() {
    static std::mutex mutex;
    static std::unique_ptr<T> instance;
    static bool hooked = false;
    std::lock_guard lock(mutex);
    if (!hooked) {
        hooked = true;
        Application::AddResetHook([] {
            std::lock_guard inner(mutex);
            instance.reset();
        });
    }
    if (!instance) instance = std::make_unique<T>();
    return *instance;
}

} // namespace Engine::Sdk
