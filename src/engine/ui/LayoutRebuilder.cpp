#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace Engine::UI {

namespace {
template <typename T>
std::vector<T*> Active(const GameObject& object) {
    std::vector<T*> result;
    for (auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
    }
    return result;
}

void Calculate(const GameObject& node, int axis) {
    if (!node.ActiveSelf()) return;
    for (auto& child : node.Children()) Calculate(*child, axis);
    for (auto* element : Active<ILayoutElement>(node)) {
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Place(const GameObject& node, int axis) {
    if (!node.ActiveSelf()) return;
    auto controllers = Active<ILayoutController>(node);
    // Controllers of the object's own size before those of its children.
    std::vector<ILayoutController*> ordered;
    for (auto* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) ordered.push_back(c);
    }
    for (auto* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) ordered.push_back(c);
    }
    for (auto* c : ordered) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    }
    const auto children = node.Children();
    for (auto& child : children) Place(*child, axis);
}
} // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Place(root, axis);
    }
}

} // namespace Engine::UI
