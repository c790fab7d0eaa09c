/*
 * Walks the subtree twice per axis, first to gather size inputs from the leaves up, then to let
 * controllers place things from the root down. Both walks skip an object whose own active flag is
 * off, along with everything below it. The vertical round starts only once the horizontal
 * placement is done, so its elements read widths that are already set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

namespace {
// Components are read by index and the length anew: a layout callback that adds one leaves
// the walk valid, and nothing is copied.
template <typename T, typename Visit>
void ForEachActive(const GameObject& object, Visit&& visit) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        // The cast goes from the component to an interface, so a component that implements both
        // layout interfaces is visited in both walks.
        if (auto* typed = dynamic_cast<T*>(component)) visit(*typed);
    }
}

void Calculate(const GameObject& node, int axis) {
    if (!node.ActiveSelf()) return;
    const auto& children = node.Children();
    // Children go first, so a parent that sums or compares their sizes finds them already computed
    // for this axis.
    for (std::size_t i = 0; i < children.size(); ++i) Calculate(*children[i], axis);
    ForEachActive<ILayoutElement>(node, [axis](ILayoutElement& element) {
        if (axis == 0) {
            element.CalculateLayoutInputHorizontal();
        } else {
            element.CalculateLayoutInputVertical();
        }
    });
}

void Place(const GameObject& node, int axis) {
    if (!node.ActiveSelf()) return;
    const auto place = [axis](ILayoutController& controller) {
        if (axis == 0) {
            controller.SetLayoutHorizontal();
        } else {
            controller.SetLayoutVertical();
        }
    };
    // Controllers of the object's own size before those of its children.
    ForEachActive<ILayoutController>(node, [&](ILayoutController& c) {
        if (dynamic_cast<ILayoutSelfController*>(&c)) place(c);
    });
    ForEachActive<ILayoutController>(node, [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) place(c);
    });
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The copied pointer keeps the child alive through the call, even if a controller below
        // takes it out of the list.
        const std::shared_ptr<GameObject> child = children[i];
        Place(*child, axis);
    }
}
} // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Place(root, axis);
    }
}

} // namespace Engine::UI
