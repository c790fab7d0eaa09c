/*
 * Decides whether a tap is caught or falls through a hole, and turns world-space holes into local
 * ones. A screen point is converted to local coordinates and tested against the rectangles, then
 * the ellipses; the first hit lets it through. If the point cannot be converted, the tap is
 * caught, and a world hole is not added.
 */
#include "tutorials/overlay/GraphicRaycastsBlocker.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Quarvel::Tutorials {

using Engine::Rect;
using Engine::Vector2;

bool GraphicRaycastsBlocker::InEllipse(const Rect& ellipse, Vector2 point) {
    const float halfW = ellipse.width / 2;
    const float halfH = ellipse.height / 2;
    // A hole of no width or height would divide by zero: it lets nothing through.
    if (!(halfW > 0) || !(halfH > 0) || !std::isfinite(halfW) || !std::isfinite(halfH)) return false;
    const float cx = ellipse.x + halfW;
    const float cy = ellipse.y + halfH;
    const float dx = cx - point.x;
    const float dy = cy - point.y;
    // For a 200 x 100 rectangle at (0, 0) the centre is (100, 50). Point (200, 50) gives 1 + 0 and
    // is inside; (180, 90) gives 0.64 + 0.64 = 1.28 and is outside, though within the rectangle.
    return (dx * dx) / (halfW * halfW) + (dy * dy) / (halfH * halfH) <= 1.0f;
}

bool GraphicRaycastsBlocker::InRect(const Rect& rect, Vector2 point) {
    // The far edges are excluded: with x 0 and width 10, 0 is inside and 10 is not.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

bool GraphicRaycastsBlocker::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (_ignoreHoles) return true;
    auto rect = GetRectTransform();
    const auto local = rect ? rect->ScreenPointToLocalPoint(screenPoint) : std::nullopt;
    if (!local) return true;
    for (const auto& hole : rectHoles) {
        if (InRect(hole, *local)) return false;
    }
    for (const auto& hole : ellipseHoles) {
        if (InEllipse(hole, *local)) return false;
    }
    return true;
}

// The outputs are written only on success, so callers must check the result before using them.
bool GraphicRaycastsBlocker::WorldToLocal(Engine::Vector3 worldCenter, Vector2 size, Vector2& center, Vector2& localSize) const {
    auto rect = GetRectTransform();
    if (!rect) return false;
    const auto local = rect->ScreenPointToLocalPoint(worldCenter.XY());
    if (!local) return false;
    center = *local;
    const Vector2 scale = rect->LossyScale();
    localSize = {scale.x != 0 ? size.x / scale.x : size.x, scale.y != 0 ? size.y / scale.y : size.y};
    return true;
}

void GraphicRaycastsBlocker::AddWorldHoleRect(Engine::Vector3 worldCenter, Vector2 size) {
    Vector2 center, localSize;
    if (WorldToLocal(worldCenter, size, center, localSize)) AddLocalHoleRect(center, localSize);
}

void GraphicRaycastsBlocker::AddWorldHoleEllipse(Engine::Vector3 worldCenter, Vector2 size) {
    Vector2 center, localSize;
    if (WorldToLocal(worldCenter, size, center, localSize)) AddLocalHoleEllipse(center, localSize);
}

} // namespace Quarvel::Tutorials
