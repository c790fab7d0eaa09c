#pragma once

#include "engine/Application.h"
#include "engine/Executor.h"

#include <memory>

namespace Quarvel::Core {

// The application's main-thread queue as an executor that the data-file services can hold. It
// shares the queue, so a worker that finishes after the application is gone posts to a closed
// queue (the work is dropped) rather than to freed memory.
inline std::shared_ptr<Engine::IExecutor> MainThreadExecutor() { return Engine::Application::Instance().MainThreadPtr(); }

} // namespace Quarvel::Core
