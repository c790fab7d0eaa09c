#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Runs the layout of a subtree: the horizontal sizes children first, the horizontal placement
// parents first, then the same for the vertical axis (heights may depend on widths).
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);
};

} // namespace Engine::UI
