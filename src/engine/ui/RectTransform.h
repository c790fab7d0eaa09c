#pragma once

#include "engine/Math.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine::UI {

// The placement of an interface element inside its parent's rectangle. Positions are in the
// parent's local units; world units are screen pixels, origin at the bottom left.
//
// The element's rectangle spans the anchors (fractions of the parent's rectangle) widened by
// the size delta; the pivot (a fraction of the element's own rectangle) sits at the anchored
// position from the anchors' reference point.
class RectTransform final : public UIBehaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    QUARVEL_UI_CLONEABLE(RectTransform)

    // The rectangle transform of an object, added when missing.
    static std::shared_ptr<RectTransform> Of(GameObject& object);
    static std::shared_ptr<RectTransform> Of(const GameObject* object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector3 LocalScale() const { return _localScale; }
    // Euler angles in degrees; only the z rotation acts on a flat interface.
    Vector3 LocalEulerAngles() const { return _localEulerAngles; }
    float LocalRotationZ() const { return _localEulerAngles.z; }

    void SetAnchorMin(Vector2 v) { Assign(_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { Assign(_anchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Assign(_anchorMin, min);
        Assign(_anchorMax, max);
    }
    void SetPivot(Vector2 v) { Assign(_pivot, v); }
    void SetAnchoredPosition(Vector2 v) { Assign(_anchoredPosition, v); }
    void SetSizeDelta(Vector2 v) { Assign(_sizeDelta, v); }
    void SetLocalScale(Vector3 v) { Assign(_localScale, v); }
    void SetLocalEulerAngles(Vector3 v) { Assign(_localEulerAngles, v); }
    void SetLocalRotationZ(float degrees) { Assign(_localEulerAngles.z, degrees); }
    // Anchors spanning the whole parent with no margins.
    void Stretch();

    // Offsets of the rectangle's corners from its anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local units, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one edge of the parent and places the element at the inset from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The pivot's position relative to the parent's pivot.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    // The pivot's position in world units.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector2 LossyScale() const { return LocalToWorldMatrix().AxisScale(); }

    // The nearest ancestor's rectangle transform (objects without one are passed over).
    std::shared_ptr<RectTransform> ParentRectTransform() const;
    Affine2D LocalToWorldMatrix() const;
    Affine2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocalMatrix().Apply(world); }

    // Corners in world units: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    Vector2 WorldCenter() const;

    // A screen point as a local point of this rectangle's plane; none when the element is
    // collapsed (zero scale).
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Moves the object under another parent; with worldPositionStays the world placement is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

private:
    // A placement that changes asks for the layouts to run again; an equal one does not, so
    // layouts that set what they already set come to rest.
    template <typename T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        LayoutRebuilder::MarkLayoutDirty();
    }
    // The same for the operations that change several fields.
    class ChangeScope;

    Vector2 ParentSize() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    Vector3 _localEulerAngles{};
    float _localZ = 0.0f;
};

} // namespace Engine::UI
