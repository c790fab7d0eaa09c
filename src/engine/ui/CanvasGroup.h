#pragma once

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Settings shared by a subtree: alpha multiplies down the tree, and a group can make its
// subtree non-interactable or let taps pass through it. A group that ignores parent groups
// stops the walk upwards.
class CanvasGroup final : public UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(CanvasGroup)

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The product of the alphas of the enabled groups on the object and above it.
    static float GroupAlpha(const GameObject* object);
    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject* object);
    // False when an enabled group on the object or above it lets taps through.
    static bool AllowsRaycasts(const GameObject* object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine::UI
