#pragma once

#include "core/GameState.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/di/TypeName.h"

#include <memory>

namespace Quarvel::Core {

// Base of a scene's starter, the component through which the frame and focus changes reach
// GameState. One starter is registered at a time; T is the concrete starter.
template <typename T>
class AStarter : public Engine::Component {
public:
    // The registered starter as a T, or null.
    static std::shared_ptr<T> Instance() { return std::dynamic_pointer_cast<T>(abstractInstance.lock()); }

protected:
    void Awake() override {
        auto registered = abstractInstance.lock();
        if (Engine::IsAlive(registered) && registered.get() != this) {
            Engine::Log::Error("Failed to create " + Engine::DemangledName(typeid(*this)) + " instance - " +
                               Engine::DemangledName(typeid(*registered)) + " already exists");
            return;
        }
        abstractInstance = SharedFromThis<AStarter>();
        GameState::TryCreate();
    }
    // Only the registered starter drives the state, so it is updated once per frame.
    void Update() override {
        if (IsRegistered() && GameState::Instance()) GameState::Instance()->Update();
    }
    void OnApplicationFocus(bool hasFocus) override {
        if (IsRegistered() && GameState::Instance()) GameState::Instance()->OnAppFocus(hasFocus);
    }
    void OnDestroy() override {
        if (IsRegistered()) abstractInstance.reset();
    }

    bool IsRegistered() const { return abstractInstance.lock().get() == this; }

    static inline std::weak_ptr<AStarter> abstractInstance;
};

} // namespace Quarvel::Core
