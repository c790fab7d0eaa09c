#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Runs the layout of a subtree: the horizontal sizes children first, the horizontal placement
// parents first, then the same for the vertical axis (heights may depend on widths).
//
// The frame runs the layouts only when they may have changed: a change of the scene trees
// (GameObject::HierarchyVersion), of the screen, or a mark made here. The interface's own
// setters mark when a value that layouts read changes; a component of the game whose layout
// sizes change by other means marks its object.
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);

    // Asks for the layouts to run again at the end of the frame.
    static void MarkLayoutForRebuild(const GameObject& /*object*/) { _dirty = true; }
    static void MarkLayoutDirty() { _dirty = true; }
    // Whether a rebuild was asked for; clears the request.
    static bool TakeRebuildRequest() {
        const bool dirty = _dirty;
        _dirty = false;
        return dirty;
    }

private:
    static inline bool _dirty = true;
};

} // namespace Engine::UI
