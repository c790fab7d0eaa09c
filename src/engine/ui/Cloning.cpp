/*
 * Copies an object tree in separate passes, so a copied component is attached only when the whole
 * copy exists. The tree is first checked, then mirrored object by object while a map from
 * originals to copies and a list of unattached components fill up. References are redirected
 * through that map, the components are attached, and last the root takes over the original's
 * active flag.
 */
#include "engine/ui/Cloning.h"

#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Engine::UI {

namespace {
struct Pending {
    GameObject* Owner;
    std::shared_ptr<Component> Copy;
    ICloneableComponent* Cloneable;
};

// Runs before the first object is created, so a tree that cannot be copied throws without leaving
// half a copy under the parent.
void CheckCopyable(const GameObject& node) {
    for (auto& component : node.Components()) {
        if (!dynamic_cast<const ICloneableComponent*>(component.get())) {
            const Component& uncopyable = *component;
            throw std::logic_error("Instantiate: component " + std::string(typeid(uncopyable).name()) + " of '" + node.Path() + "' cannot be copied");
        }
    }
    for (auto& child : node.Children()) CheckCopyable(*child);
}

void CopyTree(const GameObject& original, GameObject& copy, CloneMap& map, std::vector<Pending>& pending) {
    map.Add(&original, copy.SharedFromThis());
    for (auto& component : original.Components()) {
        // Not null here, since CheckCopyable has passed the same tree.
        auto* cloneable = dynamic_cast<const ICloneableComponent*>(component.get());
        auto clone = cloneable->CloneComponent();
        clone->SetName(component->Name());
        clone->SetEnabled(component->Enabled());
        map.Add(component.get(), clone);
        pending.push_back({&copy, clone, dynamic_cast<ICloneableComponent*>(clone.get())});
    }
    for (auto& child : original.Children()) {
        auto childCopy = GameObject::Create(child->Name(), &copy);
        childCopy->SetActive(child->ActiveSelf());
        CopyTree(*child, *childCopy, map, pending);
    }
}
} // namespace

std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent) {
    CheckCopyable(original);
    auto copy = GameObject::Create(original.Name(), parent);
    // Built asleep, so that every reference is in place before anything wakes.
    copy->SetActive(false);
    CloneMap map;
    std::vector<Pending> pending;
    CopyTree(original, *copy, map, pending);
    // Two loops, because attaching inside the first would expose components whose references still
    // point into the original tree.
    for (auto& p : pending) p.Cloneable->RemapReferences(map);
    for (auto& p : pending) p.Owner->Attach(p.Copy);
    copy->SetActive(original.ActiveSelf());
    return copy;
}

} // namespace Engine::UI
