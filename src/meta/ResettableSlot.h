#pragma once

#include "engine/Application.h"

#include <memory>
#include <mutex>

namespace Quarvel::Core::State {

// One process-wide service pointer that the engine's shutdown clears, so tests start clean.
// T may be const for read-only services. It needs only the engine, so the game's seams use it too.
template <typename T>
class ResettableSlot {
public:
    static void Set(std::shared_ptr<T> value) {
        static std::once_flag hooked;
        std::call_once(hooked, [] { Engine::Application::AddResetHook([] { Value().reset(); }); });
        Value() = std::move(value);
    }
    static T* Get() { return Value().get(); }
    static const std::shared_ptr<T>& Shared() { return Value(); }

private:
    static std::shared_ptr<T>& Value() {
        static std::shared_ptr<T> value;
        return value;
    }
};

} // namespace Quarvel::Core::State
