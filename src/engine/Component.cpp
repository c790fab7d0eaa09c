/*
 * Drives a component through its life hooks. _awoken lets Awake run once, and _enabledCalled pairs
 * each OnEnable with one OnDisable. SetEnabled and DestroyNow go through the same two helpers,
 * which set their flag before calling the hook, so a nested call from inside the hook does not run
 * it again. Routines go to the application's scheduler with this component as owner.
 */
#include "engine/Component.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

#include <utility>

namespace Engine {

Component::~Component() = default;

std::shared_ptr<GameObject> Component::GameObjectPtr() const { return _gameObject ? _gameObject->SharedFromThis() : nullptr; }

bool Component::IsActiveAndEnabled() const { return _enabled && !IsDestroyed() && _gameObject != nullptr && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    GameObject::NoteHierarchyChange();
    _enabled = enabled;
    // Under an inactive object only the flag changes and no hook runs.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || IsDestroyed()) return;
    if (enabled) {
        CallAwakeAndEnable();
    } else {
        CallDisable();
    }
}

void Component::CallAwakeAndEnable() {
    if (IsDestroyed()) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    // Awake may have disabled or destroyed the component, so its state is tested afresh.
    if (_enabled && !_enabledCalled && !IsDestroyed() && _gameObject && _gameObject->ActiveInHierarchy()) {
        _enabledCalled = true;
        OnEnable();
    }
}

void Component::CallDisable() {
    if (!_enabledCalled) return;
    _enabledCalled = false;
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Application::Instance().Routines().Start(std::make_unique<RoutineEnumerator>(std::move(routine)), this);
}

void Component::StopRoutine(RoutineHandle handle) { Application::Instance().Routines().StopCoroutine(handle); }

void Component::StopAllRoutines() {
    if (Application::Exists()) Application::Instance().Routines().StopAll(this);
}

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    CallDisable();
    StopAllRoutines();
    // A component that never woke gets no OnDestroy.
    if (_awoken) OnDestroy();
    MarkDestroyed();
    // The object may go before this component does; a destroyed component has none.
    if (_gameObject) std::exchange(_gameObject, nullptr)->RemoveComponent(this);
}

} // namespace Engine
