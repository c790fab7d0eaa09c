/*
 * Splits a simple polygon into triangles by cutting off ears, and tests whether a point lies
 * inside a polygon. The signed area tells the winding, which Triangulate evens out first because
 * its corner and containment tests assume counter-clockwise order.
 */
#include "engine/nav/Polygon.h"

#include <numeric>

namespace Engine::Nav {

namespace {
// Positive when o, a, b turn counter-clockwise, negative when clockwise, 0 when they lie on a
// line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise a, b, c; points on the edges count as inside so that no ear hides a vertex.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
} // namespace

// Twice the area, positive for counter-clockwise order: a unit square gives 2 or -2.
float SignedArea2(const std::vector<Vector2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::optional<std::vector<std::array<int, 3>>> Triangulate(const std::vector<Vector2>& polygon) {
    const float area = SignedArea2(polygon);
    if (polygon.size() < 3 || std::fabs(area) < 1e-6f) return std::nullopt;

    std::vector<int> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Only the indices are reversed, so the triangles still refer to the caller's points and come
    // out counter-clockwise for either winding.
    if (area < 0) std::reverse(ring.begin(), ring.end());

    std::vector<std::array<int, 3>> triangles;
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        // A full pass without an ear: the polygon crosses itself.
        if (guard++ > ring.size()) return std::nullopt;
        const std::size_t n = ring.size();
        const int ia = ring[(i + n - 1) % n];
        const int ib = ring[i % n];
        const int ic = ring[(i + 1) % n];
        const Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
        bool ear = Cross(a, b, c) > 1e-9f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int ip = ring[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            const Vector2 p = polygon[ip];
            // A different vertex at the same position as a corner does not block the ear.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            guard = 0;
            // After the erase, i already names the next vertex, unless the last one was removed.
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % n;
        }
    }
    if (Cross(polygon[ring[0]], polygon[ring[1]], polygon[ring[2]]) > 1e-9f) triangles.push_back({ring[0], ring[1], ring[2]});
    if (triangles.empty()) return std::nullopt;
    return triangles;
}

bool PolygonContains(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        // Counts the edges crossed by a ray towards +x. Comparing with > at both ends counts a
        // shared vertex once and skips horizontal edges, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

} // namespace Engine::Nav
