/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position. View
 * and content are compared as bounds in the viewport's local space, and CalculateOffset turns any
 * gap between them into a correction. Drag callbacks place the content directly, while LateUpdate
 * springs it back or lets it glide, samples the drag speed and reports a changed normalized
 * position. Corrections in viewport units are added to the anchored position as they are, which
 * presumes that the content's parent shares the viewport's scale and rotation.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {
// Turns an overshoot into a smaller one of the same sign that approaches the view's size but never
// reaches it. An overshoot of 100 in a view of 1000 gives 1 - 1/1.055, about 0.052, so about 52.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or passed the target, from either side. Landing on the target and
    // ending with zero velocity prevents a swing to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}
} // namespace

void ScrollRect::RemapReferences(const CloneMap& map) {
    _content = map.Map(_content);
    _viewport = map.Map(_viewport);
}

std::shared_ptr<RectTransform> ScrollRect::Viewport() const {
    // An unset or expired viewport falls back to the object's own rectangle.
    if (auto viewport = _viewport.lock()) return viewport;
    GameObject* object = GetGameObject();
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    auto viewport = Viewport();
    if (!viewport) return {};
    const Rect r = viewport->GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    auto content = Content();
    auto viewport = Viewport();
    if (!content || !viewport) return {};
    const Affine2D toView = viewport->WorldToLocalMatrix();
    // Inverted extremes, so the first corner replaces both ends.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const auto& corner : content->GetWorldCorners()) {
        const Vector2 p = toView.Apply(corner.XY());
        b.Min = {std::min(b.Min.x, p.x), std::min(b.Min.y, p.y)};
        b.Max = {std::max(b.Max.x, p.x), std::max(b.Max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Bounds view = ViewBounds();
    Vector2 size = b.Size();
    Vector2 centre = b.Center();
    const Vector2 excess = view.Size() - size;
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (AxisOf(excess, axis) > 0) {
            // With a view 500 high, content 200 high and a pivot of 1, the excess is 300 and the
            // centre drops by 150, so the top edge stays where it was and the added space lies
            // below.
            AxisRef(centre, axis) -= AxisOf(excess, axis) * (AxisOf(pivot, axis) - 0.5f);
            AxisRef(size, axis) = AxisOf(view.Size(), axis);
        }
    }
    return {centre - size / 2, centre + size / 2};
}

// Returns what must be added to the content's position, once moved by delta, to close a gap at the
// view's edge. With a view of 0 to 500 and content of 0 to 800, a delta of 30 opens a gap at the
// minimum side and yields -30. ContentBounds is never smaller than the view, so an axis has a gap
// on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    if (_horizontal) {
        content.Min.x += delta.x;
        content.Max.x += delta.x;
        const float maxOffset = view.Max.x - content.Max.x;
        const float minOffset = view.Min.x - content.Min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        content.Min.y += delta.y;
        content.Max.y += delta.y;
        const float maxOffset = view.Max.y - content.Max.y;
        const float minOffset = view.Min.y - content.Min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::NormalizedPositionOn(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float contentSize = AxisOf(content.Size(), axis);
    const float viewSize = AxisOf(view.Size(), axis);
    // Nothing to scroll: the answer is one end or the other, and the division by a zero or
    // negative range is avoided.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return AxisOf(view.Min, axis) > AxisOf(content.Min, axis) ? 1.0f : 0.0f;
    // 0 when the minimum edges meet, 1 when the maximum edges do, so on the vertical axis 1 is the
    // top.
    return (AxisOf(view.Min, axis) - AxisOf(content.Min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOn(value.x, 0);
    SetNormalizedPositionOn(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOn(float value, int axis) {
    auto content = Content();
    if (!content) return;
    // Brings the canvases up to date first, since the bounds measured below depend on them.
    Canvas::ForceUpdateCanvases();
    if (_movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
    // The content's minimum edge lies the chosen share of the hidden length before the view's:
    // 0.25 with content 800 and view 500 puts it 75 below.
    const float contentMin = AxisOf(view.Min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = AxisOf(position, axis) + contentMin - AxisOf(bounds.Min, axis);
    if (std::fabs(moved - AxisOf(position, axis)) > 0.01f) {
        AxisRef(position, axis) = moved;
        SetContentAnchoredPosition(position);
        AxisRef(_velocity, axis) = 0;
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto content = Content();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its current coordinate, whatever the caller computed.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    content->SetAnchoredPosition(position);
}

std::optional<Vector2> ScrollRect::ViewLocalPoint(Vector2 screenPoint) const {
    auto viewport = Viewport();
    return viewport ? viewport->ScreenPointToLocalPoint(screenPoint) : std::nullopt;
}

// Stops a glide at once; an elastic pull back still runs, as it depends on the offset too.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    auto content = Content();
    // From the press, so that the content stays under the finger across the drag threshold.
    const auto local = ViewLocalPoint(data.PressPosition);
    if (!content || !local || !IsActive()) return;
    _pointerStartLocal = *local;
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    auto content = Content();
    const auto local = ViewLocalPoint(data.Position);
    if (!_dragging || !content || !local || !IsActive()) return;
    const Vector2 delta = *local - _pointerStartLocal;
    // Computed from the start of the drag rather than step by step, so corrections do not add up
    // over the events.
    Vector2 position = _contentStartPosition + delta;
    // The bounds are measured where the content is now, so the delta is relative to that and not
    // to the drag's start.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The full correction was just added, and this gives back the damped part, leaving the
        // content a little past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { _dragging = false; }

void ScrollRect::LateUpdate() {
    auto content = Content();
    if (!content) return;
    // Unscaled time keeps the scrolling independent of the game's time scale.
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        const Vector2 start = content->AnchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& velocity = AxisRef(_velocity, axis);
            if (_movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                AxisRef(position, axis) = SmoothDamp(AxisOf(start, axis), AxisOf(start, axis) + AxisOf(offset, axis), velocity, _elasticity, dt);
                if (std::fabs(velocity) < 1) velocity = 0;
            } else if (_inertia) {
                // Raising the rate to the frame time makes the decay independent of the frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second. Speeds below 1
                // are cut to zero so that the motion ends.
                velocity *= std::pow(_decelerationRate, dt);
                if (std::fabs(velocity) < 1) velocity = 0;
                AxisRef(position, axis) += velocity * dt;
            } else {
                velocity = 0;
            }
        }
        // The content has not been moved yet, so the pending step is passed along to be checked
        // against the edges.
        if (_movementType == MovementType::Clamped) position += CalculateOffset(position - start);
        SetContentAnchoredPosition(position);
    }
    // Blends the measured speed in while dragging, so the release continues with it. The first
    // update has no earlier position to measure from.
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        const Vector2 newVelocity = (content->AnchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10);
    }
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
    const Vector2 normalized = NormalizedPosition();
    if (normalized != _lastNormalized) {
        // Stored before the call, so listeners run once per change and not on every frame.
        _lastNormalized = normalized;
        OnValueChanged.Invoke(normalized);
    }
}

} // namespace Engine::UI
