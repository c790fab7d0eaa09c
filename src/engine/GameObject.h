#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Scene;

// A node of the scene tree: a name, an active flag, a parent, ordered children and components.
class GameObject final : public Object {
public:
    // Made in the active scene, or under a parent when one is given.
    static std::shared_ptr<GameObject> Create(std::string name, GameObject* parent = nullptr);

    explicit GameObject(std::string name) : Object(std::move(name)) {}
    ~GameObject() override;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves the object under another parent (null: a root of its scene), appended last.
    void SetParent(GameObject* parent);
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    std::shared_ptr<GameObject> Child(std::size_t index) const { return _children.at(index); }
    std::size_t ChildCount() const { return _children.size(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/'; null when there is none.
    std::shared_ptr<GameObject> Find(std::string_view path) const;
    // The names from the root down to this object, separated by '/'.
    std::string Path() const;

    // Counts changes of the scene trees: objects made, moved, reordered, switched on or off,
    // destroyed, components added, removed, enabled or disabled. Whatever is derived from the
    // trees (the canvases' layout, their list) is kept until this moves.
    static std::uint64_t HierarchyVersion() { return _hierarchyVersion; }
    static void NoteHierarchyChange() { ++_hierarchyVersion; }

    Scene* GetScene() const { return _scene; }
    // The object (a root, or moved to the root) survives later scene loads.
    void DontDestroyOnLoad();

    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    void Attach(const std::shared_ptr<Component>& component);

    template <typename T>
    std::shared_ptr<T> GetComponent() const {
        for (auto& c : _components) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const {
        std::vector<std::shared_ptr<T>> result;
        for (auto& c : _components) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) result.push_back(typed);
        }
        return result;
    }
    // Depth first, this object first.
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        std::shared_ptr<T> found;
        Visit(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> result;
        Visit(includeInactive, [&](const GameObject& go) {
            for (auto& c : go.GetComponents<T>()) result.push_back(c);
            return true;
        });
        return result;
    }
    std::shared_ptr<Component> GetComponentAt(std::size_t index) const { return _components.at(index); }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Calls visit on this object and its descendants, depth first; stops when visit returns false.
    // Inactive subtrees are skipped unless includeInactive.
    bool Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    std::shared_ptr<GameObject> SharedFromThis() { return std::static_pointer_cast<GameObject>(shared_from_this()); }

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    void DetachFromParent();
    void PropagateActivation(bool becameActive);
    void SetSceneRecursive(Scene* scene);
    void RemoveComponent(Component* component);

    bool _activeSelf = true;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;

    static inline std::uint64_t _hierarchyVersion = 0;
};

} // namespace Engine
