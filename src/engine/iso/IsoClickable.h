#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace Engine::Iso {

class IsoObject;

enum class IsoHitShape {
    Footprint, // the screen outline of the object's box
    Sprites,   // the screen rectangles of the object's enabled sprites
};

// Makes its iso object (on its game object or above it) take taps.
class IsoClickable : public Component {
public:
    IsoHitShape Shape = IsoHitShape::Footprint;
    // Raised when a tap hits the object and nothing drawn above it took the tap.
    Signal<> Clicked;

    IsoObject* Owner() const;
    bool HitTest(Vector2 screenPoint) const;
};

} // namespace Engine::Iso
