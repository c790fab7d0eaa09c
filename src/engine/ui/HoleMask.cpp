/*
 * Cuts elliptical holes out of a rectangle by slicing it into horizontal strips. Usable holes
 * become ellipses, whose heights supply the strip edges. In each strip every ellipse is reduced to
 * a trapezoid, overlapping trapezoids are merged, and the gaps between them from left to right are
 * emitted as quads. More strips follow the rim more closely but add polygons.
 */
#include "engine/ui/HoleMask.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

struct Ellipse {
    float cx, cy, rx, ry;
    // Half the chord at a height; 0 outside.
    float HalfChord(float y) const {
        // The height is scaled to -1..1 within the ellipse. With rx 50 and ry 100, a point 60
        // above the centre gives t = 0.6 and a half chord of 50 * 0.8 = 40.
        const float t = (y - cy) / ry;
        return t >= 1.0f || t <= -1.0f ? 0.0f : rx * std::sqrt(1.0f - t * t);
    }
};

// Strips per ellipse from top to bottom: enough for a smooth rim at screen sizes.
constexpr int StripsPerHole = 32;

// A hole's horizontal span at the strip's two edges (a trapezoid).
struct Span {
    float leftLow, rightLow, leftHigh, rightHigh;
    float MidLeft() const { return (leftLow + leftHigh) * 0.5f; }
    float MidRight() const { return (rightLow + rightHigh) * 0.5f; }
};

// Corners come in the order bottom left, top left, top right, bottom right. A quad with width at
// just one edge is kept as a triangle, as happens at the tip of a hole.
void AddQuad(std::vector<std::vector<Vector2>>& out, Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // A side that merged holes pushed past the other keeps no width.
    d.x = std::max(d.x, a.x);
    c.x = std::max(c.x, b.x);
    // Quads that collapsed to a line draw nothing.
    if ((c.x - b.x) <= 1e-4f && (d.x - a.x) <= 1e-4f) return;
    out.push_back({a, b, c, d});
}

} // namespace

std::vector<std::vector<Vector2>> CutOutPolygons(const Rect& rect, const std::vector<HoleCorners>& holes) {
    std::vector<std::vector<Vector2>> out;
    // Written as negated comparisons so that a NaN size is refused too.
    if (!(rect.width > 0) || !(rect.height > 0)) return out;
    std::vector<Ellipse> ellipses;
    for (const auto& corners : holes) {
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        bool finite = true;
        for (const auto& c : corners) {
            finite = finite && std::isfinite(c.x) && std::isfinite(c.y);
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        if (!finite || maxX - minX <= 0 || maxY - minY <= 0) continue;
        // Boxes that merely touch the rectangle from outside are dropped as well, so they add no
        // strip edges.
        if (maxY <= rect.y || minY >= rect.YMax() || maxX <= rect.x || minX >= rect.XMax()) continue;
        ellipses.push_back({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, (maxX - minX) * 0.5f, (maxY - minY) * 0.5f});
    }
    const Rect r = rect;
    if (ellipses.empty()) {
        out.push_back({{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}});
        return out;
    }
    // Strip edges: the rectangle's, and even steps over every ellipse's height.
    std::vector<float> edges{r.y, r.YMax()};
    for (const auto& e : ellipses) {
        for (int i = 0; i <= StripsPerHole; ++i) {
            const float y = e.cy - e.ry + 2.0f * e.ry * static_cast<float>(i) / StripsPerHole;
            if (y > r.y && y < r.YMax()) edges.push_back(y);
        }
    }
    std::sort(edges.begin(), edges.end());
    // Holes at the same height yield the same edges; dropping near duplicates avoids strips with
    // almost no height.
    edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }), edges.end());

    std::vector<Span> spans;
    for (std::size_t s = 0; s + 1 < edges.size(); ++s) {
        const float y0 = edges[s], y1 = edges[s + 1];
        const float mid = (y0 + y1) * 0.5f;
        spans.clear();
        for (const auto& e : ellipses) {
            // The middle decides whether the ellipse takes part, since at its top or bottom edge
            // the chord is 0 on a strip that still belongs to it.
            if (mid <= e.cy - e.ry || mid >= e.cy + e.ry) continue;
            const float h0 = e.HalfChord(y0), h1 = e.HalfChord(y1);
            auto clampX = [&](float x) { return std::clamp(x, r.x, r.XMax()); };
            spans.push_back({clampX(e.cx - h0), clampX(e.cx + h0), clampX(e.cx - h1), clampX(e.cx + h1)});
        }
        // Sorted by left side, so each span needs comparing only with the last merged one.
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.MidLeft() < b.MidLeft(); });
        // Holes that overlap in the strip cut as one.
        std::vector<Span> merged;
        for (const auto& span : spans) {
            if (!merged.empty() && span.MidLeft() <= merged.back().MidRight()) {
                auto& last = merged.back();
                last.rightLow = std::max(last.rightLow, span.rightLow);
                last.rightHigh = std::max(last.rightHigh, span.rightHigh);
                last.leftLow = std::min(last.leftLow, span.leftLow);
                last.leftHigh = std::min(last.leftHigh, span.leftHigh);
            } else {
                merged.push_back(span);
            }
        }
        // The left border of the next gap, at the strip's low and high edge. In a rectangle from 0
        // to 100, a hole centred at 50 with half chords 30 and 40 leaves 0 to 20 below and 0 to 10
        // above, then continues from 80 and 90.
        float fromLow = r.x, fromHigh = r.x;
        for (const auto& span : merged) {
            AddQuad(out, {fromLow, y0}, {fromHigh, y1}, {span.leftHigh, y1}, {span.leftLow, y0});
            fromLow = span.rightLow;
            fromHigh = span.rightHigh;
        }
        // Closes the strip on the right; without holes in the strip, this one quad spans the full
        // width.
        AddQuad(out, {fromLow, y0}, {fromHigh, y1}, {r.XMax(), y1}, {r.XMax(), y0});
    }
    return out;
}

} // namespace Engine::UI
