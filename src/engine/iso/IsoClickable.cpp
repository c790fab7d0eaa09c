/*
 * Decides whether a screen point hits an isometric object, either within the convex outline of its
 * projected box or within a rectangle of its sprites. The owner and its world are looked up at
 * each test, and without them nothing is hit.
 */
#include "engine/iso/IsoClickable.h"

#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/iso/IsoWorld.h"

#include <algorithm>
#include <vector>

namespace Engine::Iso {

namespace {
// Positive when o, a, b turn counter-clockwise with y up, zero when they lie on one line: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside or on the convex hull of the points (monotone chain).
bool InHull(std::vector<Vector2> points, Vector2 p) {
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass walks the points backwards for the other half of the hull; start keeps
        // it from popping points of the first half.
        const std::size_t start = hull.size();
        for (const Vector2 q : points) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), q) <= 0) hull.pop_back();
            hull.push_back(q);
        }
        // The last point of each pass is also the first of the other one, so it is dropped here.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    // Points that coincide or lie on one line enclose no area.
    if (hull.size() < 3) return false;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        // The hull runs counter-clockwise, so a negative value means outside that edge; zero, on
        // the edge, still counts as a hit.
        if (Cross(hull[i], hull[(i + 1) % hull.size()], p) < 0) return false;
    }
    return true;
}
} // namespace

IsoObject* IsoClickable::Owner() const { return IsoObject::Of(GetGameObject()); }

bool IsoClickable::HitTest(Vector2 screenPoint) const {
    const IsoObject* owner = Owner();
    const IsoWorld* world = owner ? owner->World() : nullptr;
    if (!world) return false;
    if (Shape == IsoHitShape::Footprint) {
        const auto corners = world->Projection.ProjectBox(owner->Position(), owner->Max());
        return InHull({corners.begin(), corners.end()}, screenPoint);
    }
    for (const auto& sprite : owner->GetGameObject()->GetComponentsInChildren<IsoSprite>()) {
        // The search through children can reach sprites that belong to another iso object; those
        // must not count for this one.
        if (!sprite->IsActiveAndEnabled() || sprite->Owner() != owner) continue;
        if (const auto rect = sprite->ScreenRect(); rect && rect->Contains(screenPoint)) return true;
    }
    return false;
}

} // namespace Engine::Iso
