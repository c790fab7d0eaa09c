#pragma once

#include "engine/Math.h"

#include <vector>

namespace Engine::Iso {

// An object's box in the isometric world (x, y on the ground, z up) and its screen bounds.
struct IsoBox {
    Vector3 Min;
    Vector3 Max;
    Rect Screen;
};

// The order to draw boxes in, back to front, as indices. Only boxes whose screen bounds overlap
// are compared, by their boxes: the one entirely beyond the other along x or y, or entirely
// below it, is drawn first; boxes that intersect are compared by their centres. The result is
// a topological order of those comparisons that keeps the given order wherever they impose
// nothing; comparisons that form a cycle are broken in the given order.
std::vector<int> IsoDepthOrder(const std::vector<IsoBox>& boxes);

// True when a must be drawn before b (both overlapping on the screen).
bool IsoDrawsBefore(const IsoBox& a, const IsoBox& b);

} // namespace Engine::Iso
