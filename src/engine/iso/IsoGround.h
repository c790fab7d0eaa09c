#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/nav/NavArea.h"

#include <string>
#include <vector>

namespace Engine::Iso {

// The walkable ground of a map as the player sees it: one flat polygon per area, drawn under
// every object in the sprite "Ground/<kind>" ("Ground/road", "Ground/pavement", "Ground/ground").
class IsoGround : public Component {
public:
    struct Area {
        Nav::AreaKind Kind = Nav::AreaKind::Ground;
        std::vector<Vector2> Polygon; // ground-plane points
    };
    std::vector<Area> Areas;

    static std::string SpriteOf(Nav::AreaKind kind);
};

} // namespace Engine::Iso
