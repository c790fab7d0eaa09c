/*
 * Resolves the size a rectangle reports to the layout when several components on its object have a
 * say. The public functions pick the getter for the axis (0 is horizontal, any other value
 * vertical) and leave the choice between components to Property. Nothing is cached, so results
 * reflect the components' values at the time of the call.
 */
#include "engine/ui/Layout.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Engine::UI {

namespace LayoutUtility {

namespace {
template <typename Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    const GameObject* object = rect.GetGameObject();
    if (!object) return fallback;
    int best = std::numeric_limits<int>::min();
    float result = fallback;
    for (auto& component : object->Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        // Equal priorities go on, because among them the larger value wins: 50 and 80 at priority
        // 1 give 80, even if priority 0 offers 200.
        if (priority < best) continue;
        const float value = get(*element);
        // Tested before best is raised, so a high priority element without an opinion does not
        // hide the lower ones.
        if (value < 0) continue;
        if (priority > best) {
            best = priority;
            result = value;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}
} // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? Property(
                                            rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                      : Property(
                                            rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The preferred size never falls below the minimum: a minimum of 120 with a preferred 100
    // yields 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool IgnoresLayout(const RectTransform& rect) {
    const GameObject* object = rect.GetGameObject();
    if (!object) return true;
    for (auto& element : object->GetComponents<LayoutElement>()) {
        // A disabled element's flag has no effect, and one enabled element that asks for it is
        // enough.
        if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace LayoutUtility

} // namespace Engine::UI
