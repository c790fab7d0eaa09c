/*
 * Queues crash-report calls as closures and runs them later against the engine's reporter. The
 * public methods copy their arguments into a closure for Enqueue(); Drain() runs the closures in
 * order, at once for a call from the main thread and otherwise in the next frame's input phase.
 * Until the initializer is ready the calls stay in the queue.
 */
#include "services/crash/CloudCrashReportImpl.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/services/CrashReporter.h"

#include <typeinfo>

namespace Quarvel::Services {

namespace {
// One flag per thread, so lines that other threads log during a drain are still reported.
thread_local bool draining = false;
}

// The constructing thread is taken as the main thread, so the object must be made there.
CloudCrashReportImpl::CloudCrashReportImpl(std::shared_ptr<CloudInitializer> initializer)
    : _initializer(std::move(initializer)), _mainThread(std::this_thread::get_id()) {
    // Calls queued from other threads go out in the next frame.
    _system = Engine::Application::Instance().AddSystem(Engine::FramePhase::Input, [this] { Drain(); });
}

CloudCrashReportImpl::~CloudCrashReportImpl() {
    // The system's callback holds a plain this, so it must go before the object does.
    if (Engine::Application::Exists()) Engine::Application::Instance().RemoveSystem(_system);
}

bool CloudCrashReportImpl::Draining() { return draining; }

void CloudCrashReportImpl::Enqueue(std::function<void()> action) {
    {
        std::lock_guard lock(_mutex);
        // With 1000 calls waiting, the next one pushes out the oldest: the size stays 1000 and the
        // dropped count rises by one.
        if (_pending.size() >= MaxPending) {
            _pending.pop_front(); // the oldest goes: the last moments before a crash matter most
            ++_dropped;
        }
        _pending.push_back(std::move(action));
    }
    // Outside the lock, since Drain() takes the same non-recursive mutex.
    if (std::this_thread::get_id() == _mainThread) Drain();
}

void CloudCrashReportImpl::Drain() {
    // An action that queues another call on this thread comes back here and returns; the outer
    // loop picks the new call up.
    if (!_initializer || !_initializer->IsInitialized() || draining) return;
    draining = true;
    while (true) {
        std::function<void()> action;
        {
            // Held only to take one action. The action runs unlocked, so it may itself call
            // Enqueue().
            std::lock_guard lock(_mutex);
            if (_pending.empty()) break;
            action = std::move(_pending.front());
            _pending.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error("CloudCrashReportImpl: a crash-report call failed: {}", e.what());
        }
    }
    draining = false;
}

std::size_t CloudCrashReportImpl::Pending() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

std::size_t CloudCrashReportImpl::Dropped() const {
    std::lock_guard lock(_mutex);
    return _dropped;
}

void CloudCrashReportImpl::Log(std::string_view message) {
    Enqueue([text = std::string(message)] { Engine::CrashReporter::Log(text); });
}

void CloudCrashReportImpl::LogException(const std::exception& exception) {
    // Type, message and stack are copied now, because the exception may be gone when the closure
    // runs.
    const auto* engineError = dynamic_cast<const EngineErrorException*>(&exception);
    std::string type = engineError ? "EngineErrorException" : typeid(exception).name();
    Enqueue([type, message = std::string(exception.what()), stack = engineError ? engineError->StackTrace : std::string()] {
        Engine::CrashReporter::RecordException(type, message, stack);
    });
}

void CloudCrashReportImpl::SetUserId(std::string_view id) {
    Enqueue([text = std::string(id)] { Engine::CrashReporter::SetUserId(text); });
}

void CloudCrashReportImpl::SetCustomKey(std::string_view key, std::string_view value) {
    Enqueue([name = std::string(key), text = std::string(value)] { Engine::CrashReporter::SetCustomKey(name, text); });
}

} // namespace Quarvel::Services
