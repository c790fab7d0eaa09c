#pragma once

#include "engine/Math.h"

namespace Engine::UI {

// The size of the screen in pixels, origin at the bottom left. The desktop backend sets it from
// the window; headless runs use a portrait phone screen.
class Screen {
public:
    static constexpr float DefaultWidth = 1080.0f;
    static constexpr float DefaultHeight = 1920.0f;

    static float Width();
    static float Height();
    static Vector2 Size() { return {Width(), Height()}; }
    static void SetSize(float width, float height);
};

} // namespace Engine::UI
