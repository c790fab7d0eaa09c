#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>
#include <unordered_map>

namespace Engine::UI {

// Maps the objects of a copied tree to their copies, so that copied components can point at
// the copies of what the originals pointed at inside the tree.
class CloneMap {
public:
    void Add(const Object* original, std::shared_ptr<Object> copy) { _copies[original] = std::move(copy); }

    // The copy of an object inside the copied tree, else the object itself.
    template <typename T>
    std::shared_ptr<T> Map(const std::shared_ptr<T>& original) const {
        if (!original) return nullptr;
        auto it = _copies.find(static_cast<const Object*>(original.get()));
        if (it == _copies.end()) return original;
        return std::dynamic_pointer_cast<T>(it->second);
    }
    template <typename T>
    std::weak_ptr<T> Map(const std::weak_ptr<T>& original) const {
        return Map(original.lock());
    }
    GameObject* Map(GameObject* original) const {
        auto it = _copies.find(original);
        return it == _copies.end() ? original : static_cast<GameObject*>(it->second.get());
    }

private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> _copies;
};

// A component that can be copied with its object.
class ICloneableComponent {
public:
    virtual ~ICloneableComponent() = default;
    // A copy of the component's settings, not yet attached to any object.
    virtual std::shared_ptr<Component> CloneComponent() const = 0;
    // Called on the copy once the whole tree is copied, before it wakes.
    virtual void RemapReferences(const CloneMap& /*map*/) {}
};

// Copies an object with its children and components under a parent (null: a root of the active
// scene), keeping the local placement. The copy wakes like a new object once it is complete.
// Every component of the tree must be copyable; otherwise std::logic_error names the first one
// that is not.
std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr);

} // namespace Engine::UI
