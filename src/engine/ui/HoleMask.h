#pragma once

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

#include <array>
#include <vector>

namespace Engine::UI {

// A stencil: while active and enabled it cuts the ellipse inscribed in its rectangle out of
// the images of its root canvas that take holes (Image::CutByHoles). The dimming of a guided
// step uses it; taps are not affected (the hit test is the graphics' own business).
class HoleMask final : public UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(HoleMask)
};

// An ellipse cut out of a drawn rectangle, as the four world corners of its bounding box
// (bottom left, top left, top right, bottom right).
using HoleCorners = std::array<Vector2, 4>;

// The parts of an axis-aligned rectangle outside the ellipses inscribed in the holes' boxes, as
// convex polygons (each a fan from its first point). Holes of no area or with a coordinate that
// is not finite cut nothing. The ellipses' rims are followed in horizontal strips.
std::vector<std::vector<Vector2>> CutOutPolygons(const Rect& rect, const std::vector<HoleCorners>& holes);

} // namespace Engine::UI
