#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <memory>

namespace Engine::UI {

// One pointer's gesture as the handlers see it. Screen points are pixels, origin at the bottom
// left.
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;
    // The object whose graphic was hit at the press.
    std::shared_ptr<GameObject> RawPointerPress;
    // The object that handles the press and may receive the click.
    std::shared_ptr<GameObject> PointerPress;
    // The object that receives the drag.
    std::shared_ptr<GameObject> PointerDrag;
    // The object whose graphic is under the pointer now.
    std::shared_ptr<GameObject> PointerCurrent;
    bool Dragging = false;
    bool EligibleForClick = false;
};

// Components receive pointer events through these interfaces. An event goes to the nearest
// object, from the hit object upwards, that has an active component handling it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The nearest object from the given one upwards with an active component of the interface.
template <typename Handler>
std::shared_ptr<GameObject> FindEventHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        for (auto& component : o->Components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return o->SharedFromThis();
        }
    }
    return nullptr;
}

// Calls the handlers of the interface on one object; false when it has none.
template <typename Handler, typename F>
bool ExecuteEvent(GameObject* target, F call) {
    if (!target || target->IsDestroyed()) return false;
    bool handled = false;
    const auto components = target->Components();
    for (auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (!handler || !component->IsActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

} // namespace Engine::UI
