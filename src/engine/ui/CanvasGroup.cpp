#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace Engine::UI {

namespace {
// Calls visit for every enabled group from the object upwards until a group ignores its
// parents; visit returns false to stop.
template <typename F>
void WalkGroups(const GameObject* object, F visit) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (auto& group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace Engine::UI
