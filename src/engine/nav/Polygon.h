#pragma once

#include "engine/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine::Nav {

// Twice the signed area: positive for counter-clockwise points.
float SignedArea2(const std::vector<Vector2>& polygon);

// Splits a simple polygon (either winding, no holes) into triangles by ear clipping; the
// triangles index the polygon's points and wind counter-clockwise. None when the polygon has
// fewer than three points, no area, or crosses itself so that no ear can be cut.
std::optional<std::vector<std::array<int, 3>>> Triangulate(const std::vector<Vector2>& polygon);

// Even-odd test; points on an edge may fall either way.
bool PolygonContains(const std::vector<Vector2>& polygon, Vector2 point);

} // namespace Engine::Nav
