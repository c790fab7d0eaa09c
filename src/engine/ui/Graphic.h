#pragma once

#include "engine/Math.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/UIBehaviour.h"

#include <functional>
#include <memory>

namespace Engine::UI {

class Canvas;
class RectTransform;

// Something drawn in the element's rectangle, and a raycast target: taps land on the topmost
// graphic under the point, in draw order.
class Graphic : public UIBehaviour {
public:
    using HitFilter = std::function<bool(Vector2 screenPoint)>;

    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Decides per screen point whether the graphic is hit (in addition to its rectangle).
    void SetHitFilter(HitFilter filter) { _hitFilter = std::move(filter); }
    // The per-point test; subclasses may refine it. Default: the hit filter, or true.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

    // False for graphics that only catch taps.
    virtual bool DrawsSomething() const { return true; }
    // Fills the kind-specific fields of the graphic's draw item.
    virtual void FillDrawItem(DrawItem& /*item*/) const {}

    // The element's rectangle transform (added with the graphic).
    std::shared_ptr<RectTransform> GetRectTransform() const;
    // The nearest enabled canvas among the object and its ancestors.
    std::shared_ptr<Canvas> GetCanvas() const;

protected:
    void Awake() override;

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
    HitFilter _hitFilter;
};

} // namespace Engine::UI
