#pragma once

#include "engine/Application.h"
#include "engine/Executor.h"

#include <memory>

namespace Quarvel::Core {

// The application's main-thread queue as an executor that the data-file services can hold; it
// does not own the queue, which lives as long as the application.
inline std::shared_ptr<Engine::IExecutor> MainThreadExecutor() {
    return std::shared_ptr<Engine::IExecutor>(std::shared_ptr<void>{}, &Engine::Application::Instance().MainThread());
}

} // namespace Quarvel::Core
