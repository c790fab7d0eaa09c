#pragma once

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/di/TypeName.h"

#include <memory>

namespace Quarvel {

// The non-generic base of every scene singleton.
class SceneSingletonBase : public Engine::Component {};

// A scene component of which one object is looked up process-wide; T is the concrete class.
// Init runs once per object, whether the object wakes or is found by Instance while inactive.
template <typename T>
class SceneSingleton : public SceneSingletonBase {
public:
    static std::shared_ptr<T> Instance() {
        if (auto registered = _instance.lock(); Engine::IsAlive(registered)) return registered;
        if (!Engine::Application::Exists()) return nullptr;
        auto& scenes = Engine::Application::Instance().Scenes();
        if (auto active = scenes.FindObjectOfType<T>(false)) {
            _instance = active;
            return active;
        }
        auto found = scenes.FindObjectOfType<T>(true);
        if (!found) return nullptr;
        _instance = found;
        found->RunInitOnce();
        return found;
    }

protected:
    void Awake() override {
        auto registered = _instance.lock();
        if (Engine::IsAlive(registered) && registered.get() != this) {
            Engine::Log::Warning("SceneSingleton({0}) already created!", Engine::TypeName<T>());
        }
        RunInitOnce();
        _instance = SharedFromThis<T>();
    }
    virtual void Init() {}
    void OnDestroy() override {
        if (_instance.lock().get() == this) _instance.reset();
    }

private:
    void RunInitOnce() {
        if (_isInited) return;
        _isInited = true;
        Init();
    }

    static inline std::weak_ptr<T> _instance;
    bool _isInited = false;
};

} // namespace Quarvel
