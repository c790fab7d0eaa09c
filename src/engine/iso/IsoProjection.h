#pragma once

#include "engine/Math.h"

#include <array>

namespace Engine::Iso {

// The isometric projection of the ground plane onto the screen (pixels, origin at the bottom
// left, y up). The viewer looks from the side of small x and y, so points with a larger x + y
// are farther away and higher on the screen; height raises a point straight up.
struct IsoProjection {
    Vector2 TileSize{64.0f, 32.0f}; // the screen size of one ground unit's diamond
    float HeightScale = 32.0f;      // pixels per unit of height
    Vector2 Origin{};               // where the ground point (0, 0) lands
    float PixelScale = 1.0f;        // screen pixels per pixel of a sprite's authored size

    constexpr Vector2 ToScreen(Vector3 iso) const {
        return {Origin.x + (iso.x - iso.y) * TileSize.x * 0.5f, Origin.y + (iso.x + iso.y) * TileSize.y * 0.5f + iso.z * HeightScale};
    }
    // The ground point at the given height that projects onto the screen point.
    constexpr Vector2 ToGround(Vector2 screen, float height = 0.0f) const {
        const float u = (screen.x - Origin.x) / (TileSize.x * 0.5f);
        const float v = (screen.y - Origin.y - height * HeightScale) / (TileSize.y * 0.5f);
        return {(u + v) * 0.5f, (v - u) * 0.5f};
    }
    // The eight corners of a box on the screen.
    constexpr std::array<Vector2, 8> ProjectBox(Vector3 min, Vector3 max) const {
        std::array<Vector2, 8> corners{};
        for (int i = 0; i < 8; ++i) {
            corners[static_cast<std::size_t>(i)] = ToScreen({(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
        }
        return corners;
    }
    constexpr Rect ScreenBounds(Vector3 min, Vector3 max) const {
        const auto corners = ProjectBox(min, max);
        Vector2 lo = corners[0], hi = corners[0];
        for (const Vector2 c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

} // namespace Engine::Iso
