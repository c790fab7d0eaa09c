/*
 * Works out which part of an image's rectangle is filled and passes the image's state to a draw
 * item. FillDrawItem copies the settings, gathers the hole quads found under the root canvas and,
 * for filled images, moves the polygon from FillPolygon into world space. FillPolygon cuts
 * straight fills directly; for radial ones it takes a centre and a start angle from Radial and
 * lets RayExit find where each direction meets the border. Angles are in degrees,
 * counter-clockwise from the positive x axis.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {
// Where a ray from a point inside (or on the edge of) the rectangle leaves it.
Vector2 RayExit(const Rect& r, Vector2 from, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 dir{std::cos(rad), std::sin(rad)};
    // The smallest step to an edge the ray heads for wins, since that edge is crossed first. An
    // axis the ray hardly moves along is left out, which keeps the divisor away from zero.
    float t = std::numeric_limits<float>::max();
    constexpr float eps = 1e-6f;
    if (dir.x > eps) t = std::min(t, (r.XMax() - from.x) / dir.x);
    if (dir.x < -eps) t = std::min(t, (r.XMin() - from.x) / dir.x);
    if (dir.y > eps) t = std::min(t, (r.YMax() - from.y) / dir.y);
    if (dir.y < -eps) t = std::min(t, (r.YMin() - from.y) / dir.y);
    if (t == std::numeric_limits<float>::max()) t = 0;
    return from + dir * t;
}

struct RadialSetup {
    Vector2 Centre;
    float Start; // the first filled direction when clockwise, degrees
    float Total; // the swept angle at a fill of 1
};

RadialSetup Radial(const Rect& r, FillMethod method, int origin) {
    const Vector2 c = r.Center();
    if (method == FillMethod::Radial90) {
        // The mask folds any integer into 0..3, so an origin of 5 picks the same case as 1. Each
        // start angle runs along one side of the corner, and a clockwise quarter turn from it
        // stays inside the rectangle: from the bottom left, 90 (up) turns to 0 (right).
        switch (static_cast<Origin90>(origin & 3)) {
        case Origin90::BottomLeft:
            return {{r.XMin(), r.YMin()}, 90, 90};
        case Origin90::TopLeft:
            return {{r.XMin(), r.YMax()}, 0, 90};
        case Origin90::TopRight:
            return {{r.XMax(), r.YMax()}, -90, 90};
        case Origin90::BottomRight:
            return {{r.XMax(), r.YMin()}, 180, 90};
        }
    }
    if (method == FillMethod::Radial180) {
        switch (static_cast<Origin180>(origin & 3)) {
        case Origin180::Bottom:
            return {{c.x, r.YMin()}, 180, 180};
        case Origin180::Left:
            return {{r.XMin(), c.y}, 90, 180};
        case Origin180::Top:
            return {{c.x, r.YMax()}, 0, 180};
        case Origin180::Right:
            return {{r.XMax(), c.y}, 270, 180};
        }
    }
    switch (static_cast<Origin360>(origin & 3)) {
    case Origin360::Bottom:
        return {c, -90, 360};
    case Origin360::Right:
        return {c, 0, 360};
    case Origin360::Top:
        return {c, 90, 360};
    case Origin360::Left:
        return {c, 180, 360};
    }
    return {c, -90, 360};
}
} // namespace

std::vector<Vector2> Image::FillPolygon(const Rect& r, FillMethod method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return {};
    if (method == FillMethod::Horizontal) {
        // With a width of 200 and an amount of 0.25 the strip is 50 wide; from the right it begins
        // at XMax - 50. Any origin other than Right fills from the left.
        const float w = r.width * amount;
        const float x0 = origin == static_cast<int>(OriginHorizontal::Right) ? r.XMax() - w : r.XMin();
        return {{x0, r.YMin()}, {x0, r.YMax()}, {x0 + w, r.YMax()}, {x0 + w, r.YMin()}};
    }
    if (method == FillMethod::Vertical) {
        const float h = r.height * amount;
        const float y0 = origin == static_cast<int>(OriginVertical::Top) ? r.YMax() - h : r.YMin();
        return {{r.XMin(), y0}, {r.XMin(), y0 + h}, {r.XMax(), y0 + h}, {r.XMax(), y0}};
    }
    const RadialSetup setup = Radial(r, method, origin);
    // Sweep from a to b (a > b when clockwise), taking every corner direction in between.
    const float sweep = setup.Total * amount;
    // Both directions cover the same sector from opposite ends. For a bottom left quarter at 0.75,
    // clockwise runs from 90 to 22.5 and counter-clockwise from 0 to 67.5.
    const float from = clockwise ? setup.Start : setup.Start - setup.Total;
    const float to = clockwise ? from - sweep : from + sweep;
    std::vector<float> angles{from};
    const Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    std::vector<float> inner;
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - setup.Centre;
        // A quarter fill has its centre on a corner, and that corner has no direction from itself.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Bring the angle into the swept range when some turn of it lies there.
        const float lo = std::min(from, to), hi = std::max(from, to);
        while (angle < lo) angle += 360;
        while (angle > hi) angle -= 360;
        // The bounds are strict because both ends are added separately; a corner lying exactly on
        // one would appear twice. In a range narrower than a full turn, a corner may have no turn
        // inside and is dropped here.
        if (angle > lo && angle < hi) inner.push_back(angle);
    }
    std::sort(inner.begin(), inner.end());
    if (clockwise) std::reverse(inner.begin(), inner.end());
    angles.insert(angles.end(), inner.begin(), inner.end());
    angles.push_back(to);
    // The corners keep the outline on the border, where a straight line between the end points
    // would cut them off. A 100 by 100 square filled clockwise from the bottom left at 0.75 gives
    // (0,0), (0,100), (100,100) and about (100,41.4).
    std::vector<Vector2> polygon{setup.Centre};
    for (float angle : angles) polygon.push_back(RayExit(r, setup.Centre, angle));
    return polygon;
}

void Image::FillDrawItem(DrawItem& item) const {
    item.Kind = DrawKind::Image;
    item.Sprite = _sprite;
    item.Type = _type;
    item.Fill = _fillMethod;
    item.FillAmount = _fillAmount;
    item.FillOrigin = _fillOrigin;
    item.FillClockwise = _fillClockwise;
    item.PreserveAspect = _preserveAspect;
    if (_cutByHoles) {
        // The stencil's reach: everything drawn on the same root canvas.
        auto canvas = GetCanvas();
        auto root = canvas ? canvas->RootCanvas() : nullptr;
        if (root && root->GetGameObject()) {
            for (const auto& mask : root->GetGameObject()->GetComponentsInChildren<HoleMask>()) {
                if (!mask->IsActiveAndEnabled()) continue;
                const auto corners = RectTransform::Of(*mask->GetGameObject())->GetWorldCorners();
                // Appended, not replaced, so the item should arrive with an empty list.
                item.Holes.push_back({corners[0].XY(), corners[1].XY(), corners[2].XY(), corners[3].XY()});
            }
        }
    }
    if (_type != ImageType::Filled) return;
    auto rect = GetRectTransform();
    if (!rect) return;
    const Affine2D world = rect->LocalToWorldMatrix();
    for (const Vector2& p : FillPolygon(rect->GetRect(), _fillMethod, _fillOrigin, _fillClockwise, _fillAmount)) {
        item.FillPolygon.push_back(world.Apply(p));
    }
}

} // namespace Engine::UI
