/*
 * Derives an element's rectangle, matrix and world position from its anchors, pivot, size delta
 * and anchored position, each time anew from the chain of ancestors. No derived value is stored,
 * so a change to a parent shows in its descendants at the next read, and each read costs a walk up
 * the tree. The setters work backwards: they solve for the stored fields that give the requested
 * offset, size or position. Those that touch several fields open a ChangeScope first, which
 * reports a real change to LayoutRebuilder.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <tuple>

namespace Engine::UI {

// Takes a copy of the placement fields when built and compares it on destruction, so every return
// path is covered and several writes are judged by their net effect. It must be declared before
// the first write, or the change is missed. Writing back equal values marks nothing.
class RectTransform::ChangeScope {
public:
    explicit ChangeScope(const RectTransform& rect) : _rect(rect), _before(Fields(rect)) {}
    ~ChangeScope() {
        if (Fields(_rect) != _before) LayoutRebuilder::MarkLayoutDirty();
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    using State = std::tuple<Vector2, Vector2, Vector2, Vector2, Vector2, Vector3, Vector3, float>;
    static State Fields(const RectTransform& r) {
        return {r._anchorMin, r._anchorMax, r._pivot, r._anchoredPosition, r._sizeDelta, r._localScale, r._localEulerAngles, r._localZ};
    }
    const RectTransform& _rect;
    const State _before;
};

std::shared_ptr<RectTransform> RectTransform::Of(GameObject& object) {
    if (auto existing = object.GetComponent<RectTransform>()) return existing;
    return object.AddComponent<RectTransform>();
}

std::shared_ptr<RectTransform> RectTransform::Of(const GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

void RectTransform::Stretch() {
    const ChangeScope change(*this);
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
}

std::shared_ptr<RectTransform> RectTransform::ParentRectTransform() const {
    const GameObject* self = GetGameObject();
    for (const GameObject* o = self ? self->Parent() : nullptr; o; o = o->Parent()) {
        if (auto rt = o->GetComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

Rect RectTransform::ParentRect() const {
    auto parent = ParentRectTransform();
    // Without an ancestor transform a default Rect stands in for the parent.
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().Size(); }

Rect RectTransform::GetRect() const {
    const Vector2 parent = ParentSize();
    // The anchors' share of the parent plus the size delta: with a parent 1000 wide, anchors 0 to
    // 1 and a delta of -40, the width is 960. A pivot of 0.5 then puts the left edge at -480.
    const Vector2 size{parent.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x, parent.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6
    // with pivot 0.5 give 0.4 of the parent. The parent's rectangle is relative to its own pivot,
    // so the result is too.
    const Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x, _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

// Offsets of the corners from the anchors: the size delta shared out by the pivot.
Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    const ChangeScope change(*this);
    // Moves one corner and holds the other. At width 100, pivot 0.5 and position 0 the minimum
    // offset is -50; setting -30 gives an offset of 20, a width of 80 and a position of 10, and
    // the maximum offset stays 50.
    const Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const ChangeScope change(*this);
    const Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const ChangeScope change(*this);
    const int i = static_cast<int>(axis);
    const Vector2 parent = ParentSize();
    // Takes off what the anchors already contribute: a size of 300 with anchors 0 to 1 in a parent
    // 1000 wide needs a delta of -700. The delta is not updated when the parent resizes later.
    AxisRef(_sizeDelta, i) = size - AxisOf(parent, i) * (AxisOf(_anchorMax, i) - AxisOf(_anchorMin, i));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const ChangeScope change(*this);
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    AxisRef(_anchorMin, axis) = anchor;
    AxisRef(_anchorMax, axis) = anchor;
    AxisRef(_sizeDelta, axis) = size;
    const float pivot = AxisOf(_pivot, axis);
    // The anchored position is that of the pivot, so the inset is extended by the part of the size
    // between edge and pivot. Right edge, inset 20, size 100, pivot 0.5: -20 - 50 = -70, which
    // leaves the far side at -20.
    AxisRef(_anchoredPosition, axis) = end ? -inset - size * (1 - pivot) : inset + size * pivot;
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 p = AnchorReference() + _anchoredPosition;
    return {p.x, p.y, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const ChangeScope change(*this);
    // Inverts LocalPosition. Anchors and pivot stay as they are, so the anchored position takes up
    // the whole difference.
    _anchoredPosition = position.XY() - AnchorReference();
    _localZ = position.z;
}

Affine2D RectTransform::LocalToWorldMatrix() const {
    const Affine2D local = Affine2D::TRS(LocalPosition().XY(), _localEulerAngles.z, {_localScale.x, _localScale.y});
    auto parent = ParentRectTransform();
    // The local matrix applies first, then the parent's. An element without an ancestor transform
    // has its local space placed directly in world units.
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 RectTransform::Position() const {
    float z = _localZ;
    // Depth is a plain sum up the chain; scale and rotation do not act on it.
    for (auto p = ParentRectTransform(); p; p = p->ParentRectTransform()) z += p->_localZ;
    const Vector2 xy = LocalToWorldMatrix().Apply({0, 0});
    return {xy.x, xy.y, z};
}

void RectTransform::SetPosition(Vector3 position) {
    const ChangeScope change(*this);
    auto parent = ParentRectTransform();
    float parentZ = 0;
    for (auto p = parent; p; p = p->ParentRectTransform()) parentZ += p->_localZ;
    const Vector2 local = parent ? parent->InverseTransformPoint(position.XY()) : position.XY();
    // SetLocalPosition adds back the ancestors' depth through Position, so their sum is taken off
    // here.
    SetLocalPosition({local.x, local.y, position.z - parentZ});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin()}, Vector3{r.XMin(), r.YMax()}, Vector3{r.XMax(), r.YMax()}, Vector3{r.XMax(), r.YMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Affine2D m = LocalToWorldMatrix();
    const float z = Position().z;
    auto corners = GetLocalCorners();
    for (auto& c : corners) {
        const Vector2 w = m.Apply(c.XY());
        c = {w.x, w.y, z};
    }
    return corners;
}

Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    // Seeded from a real corner and then widened, since rotation can make any of the four the
    // extreme one. A square of side 100 turned by 45 degrees has bounds about 141 wide.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::WorldCenter() const {
    // The mean of the corners is the rectangle's middle, which differs from Position when the
    // pivot is off centre.
    const auto corners = GetWorldCorners();
    Vector2 sum;
    for (const auto& c : corners) sum += c.XY();
    return sum / 4.0f;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const Affine2D m = LocalToWorldMatrix();
    if (!m.Invertible()) return std::nullopt;
    return m.Inverse().Apply(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto local = ScreenPointToLocalPoint(screenPoint);
    return local && GetRect().Contains(*local);
}

void RectTransform::SetParent(GameObject* parent, bool worldPositionStays) {
    const ChangeScope change(*this);
    GameObject* self = GetGameObject();
    if (!self) return;
    if (!worldPositionStays) {
        self->SetParent(parent);
        return;
    }
    // The world values must be read before the object moves, because they are computed through the
    // current ancestors.
    const Vector3 position = Position();
    const Affine2D world = LocalToWorldMatrix();
    const Vector2 worldScale = world.AxisScale();
    const float worldRotation = world.RotationDegrees();
    self->SetParent(parent);
    auto newParent = ParentRectTransform();
    const Affine2D parentWorld = newParent ? newParent->LocalToWorldMatrix() : Affine2D::Identity();
    const Vector2 parentScale = parentWorld.AxisScale();
    // Rotation and scale are re-expressed relative to the new parent: a world scale of 2 under a
    // parent scale of 0.5 becomes 4. A parent collapsed to nearly zero would make the division
    // blow up, so the local scale is then kept. Anchors and size delta are untouched, so with
    // spread anchors the size follows the new parent.
    _localEulerAngles.z = worldRotation - parentWorld.RotationDegrees();
    _localScale.x = parentScale.x > 1e-6f ? worldScale.x / parentScale.x : _localScale.x;
    _localScale.y = parentScale.y > 1e-6f ? worldScale.y / parentScale.y : _localScale.y;
    SetPosition(position);
}

} // namespace Engine::UI
