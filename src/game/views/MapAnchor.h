#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>

namespace Engine::Iso {
class IsoObject;
}

namespace Quarvel::Game {

// Keeps an interface object over a point of the map: the middle of an iso object's box, moved
// by Offset (in pixels at the map's scale). Hidden while the target is gone.
class MapAnchor : public Engine::Component {
public:
    std::weak_ptr<Engine::Iso::IsoObject> target;
    Engine::Vector2 Offset{};
    // The overlay's size follows the map's scale within these bounds.
    float SizePerScale = 2.0F;
    float MinSize = 0.5F;
    float MaxSize = 1.2F;

    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

} // namespace Quarvel::Game
