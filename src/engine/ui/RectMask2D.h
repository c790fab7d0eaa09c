#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Clips the drawing and the taps of everything below it to its rectangle.
class RectMask2D final : public UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(RectMask2D)
};

} // namespace Engine::UI
