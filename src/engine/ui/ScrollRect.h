#pragma once

#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <optional>

namespace Engine::UI {

class RectTransform;

// A viewport that shows part of a larger content and moves it by dragging. The viewport (its
// own rectangle when none is set) clips the content. Normalized positions run from 0 (left,
// bottom) to 1 (right, top).
class ScrollRect final : public UIBehaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    QUARVEL_UI_CLONEABLE(ScrollRect)
    void RemapReferences(const CloneMap& map) override;

    std::shared_ptr<RectTransform> Content() const { return _content.lock(); }
    void SetContent(const std::shared_ptr<RectTransform>& content) { _content = content; }
    // The viewport in use: the set one, else the scroll view's own rectangle.
    std::shared_ptr<RectTransform> Viewport() const;
    void SetViewport(const std::shared_ptr<RectTransform>& viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType v) { _movementType = v; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float v) { _elasticity = v; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float v) { _decelerationRate = v; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPositionOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPositionOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(value, 1); }

    // Raised with the normalized position whenever the content moves.
    UIEvent<Vector2> OnValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // Brings clamped and elastic content back within bounds and runs inertia; the engine calls
    // it once per frame.
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 Min, Max;
        Vector2 Size() const { return Max - Min; }
        Vector2 Center() const { return (Min + Max) / 2; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // The move that keeps the content within the view after moving it by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPositionOn(int axis) const;
    void SetNormalizedPositionOn(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    std::optional<Vector2> ViewLocalPoint(Vector2 screenPoint) const;

    std::weak_ptr<RectTransform> _content;
    std::weak_ptr<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _velocity;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
    Vector2 _lastNormalized{-1, -1};
};

} // namespace Engine::UI
