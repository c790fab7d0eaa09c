#pragma once

#include "engine/Math.h"

namespace Engine {

// Receives a tap that no interface graphic took: the map's clickable objects. The screen point
// is in pixels, origin at the bottom left.
class IWorldTapHandler {
public:
    virtual ~IWorldTapHandler() = default;
    // True when an object took the tap.
    virtual bool HandleWorldTap(Vector2 screenPoint) = 0;
};

} // namespace Engine
