#pragma once

#include "engine/Application.h"

#include <memory>
#include <mutex>

namespace Quarvel::Game {

// One stand-in for a neighbour that is not built yet, installed by tests; the engine's shutdown
// drops it, so every test starts without one.
template <typename T>
class SeamSlot {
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

} // namespace Quarvel::Game
