#pragma once

#include "core/IController.h"
#include "core/utils/Exceptions.h"
#include "engine/Application.h"
#include "engine/di/TypeName.h"

#include <fmt/format.h>

namespace Quarvel::Core {

// Base of the controllers reachable through a static Instance; T is the concrete class. One
// object per class at a time: a second one is refused until Reset of the first has run.
template <typename T>
class AController : public virtual IController {
public:
    // The live controller of class T, or null.
    static T* Instance() { return static_cast<T*>(_instance); }

    AController(const AController&) = delete;
    AController& operator=(const AController&) = delete;
    ~AController() override {
        if (_instance == this) _instance = nullptr;
    }

    void Init() override {}
    void PostInit() override {}
    void Update() override {}
    // Makes room for a new object of the class.
    void Reset() override {
        if (_instance == this) _instance = nullptr;
    }

    // Makes this object the Instance again after its Reset: a container single is the same
    // object on every registration. Refused while another object of the class is live.
    void ReclaimInstance() {
        if (_instance == this) return;
        if (_instance != nullptr) {
            throw Utils::InvalidOperationException(fmt::format("StateController<{0}>. Instance already created!", Engine::SimpleTypeName<T>()));
        }
        _instance = this;
    }

protected:
    // Runs before the concrete constructor's body, so Instance is already set there.
    AController() {
        if (_instance != nullptr) {
            // The text names StateController for every controller class.
            throw Utils::InvalidOperationException(fmt::format("StateController<{0}>. Instance already created!", Engine::SimpleTypeName<T>()));
        }
        static const bool hooked = [] {
            Engine::Application::AddResetHook([] { _instance = nullptr; });
            return true;
        }();
        (void)hooked;
        _instance = this;
    }

private:
    static inline AController* _instance = nullptr;
};

} // namespace Quarvel::Core
