#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class GameObject;

// A script on a game object. The engine calls, in creation order of the components:
// Awake when the object first becomes active, OnEnable/OnDisable as it is enabled and
// disabled, Start before its first Update, Update and LateUpdate once per frame,
// OnApplicationFocus on focus changes, OnDestroy when it is destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    std::shared_ptr<GameObject> GameObjectPtr() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    std::shared_ptr<T> GetComponent() const;

    // Routines started here stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <typename T>
    std::shared_ptr<T> SharedFromThis() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Application;

    void CallAwakeAndEnable();
    void CallDisable();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;
};

} // namespace Engine

#include "engine/GameObject.h"

namespace Engine {
template <typename T>
std::shared_ptr<T> Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
} // namespace Engine
