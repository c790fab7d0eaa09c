/*
 * Maintains the tree of game objects and the root lists of scenes. A parent or a scene owns its
 * objects through shared pointers, while the links back up are raw, so code that detaches an
 * object first takes a shared pointer to keep it alive. Changes to the tree raise the hierarchy
 * version, by which data derived from the tree is known to be stale. Activation runs from the top
 * down through PropagateActivation, destruction from the leaves up through DestroyNow. Both loop
 * over copies of the lists, because callbacks and children change the originals.
 */
#include "engine/GameObject.h"

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Engine {

// A child takes its scene from the parent, whatever scene is active; only an object without a
// parent goes to the active scene.
std::shared_ptr<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    NoteHierarchyChange();
    auto object = std::make_shared<GameObject>(std::move(name));
    if (parent) {
        object->_parent = parent;
        object->_scene = parent->_scene;
        parent->_children.push_back(object);
    } else {
        Application::Instance().Scenes().ActiveScene().AddRoot(object);
    }
    return object;
}

GameObject::~GameObject() = default;

// One switched-off ancestor is enough to make the whole subtree inactive, even where the objects'
// own flags are on.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return !IsDestroyed();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    NoteHierarchyChange();
    // Comparing the effective state before and after keeps callbacks from running without a real
    // change: under an inactive parent only the flag is stored.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    const bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool becameActive) {
    // A callback may drop the last other owner of this object, so it is held until the loops end.
    auto keep = SharedFromThis();
    const auto components = _components;
    for (auto& c : components) {
        if (becameActive) {
            c->CallAwakeAndEnable();
        } else {
            c->CallDisable();
            c->StopAllRoutines();
        }
        // The nested change has run its own propagation, so going on here would deliver outdated
        // callbacks to the remaining components.
        if (ActiveInHierarchy() != becameActive) return; // a callback changed it again
    }
    const auto children = _children;
    for (auto& child : children) {
        // A child switched off by its own flag is inactive before and after, so its subtree is
        // left alone. The parent check skips children that a callback has moved elsewhere.
        if (child->_activeSelf && child->_parent == this) child->PropagateActivation(becameActive);
    }
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    NoteHierarchyChange();
    // The owner is set and the component registered before its callbacks run, so they can already
    // reach the object. On an inactive object the callbacks wait for PropagateActivation.
    component->_gameObject = this;
    _components.push_back(component);
    Application::Instance().Register(component);
    if (ActiveInHierarchy()) component->CallAwakeAndEnable();
}

void GameObject::RemoveComponent(Component* component) {
    NoteHierarchyChange();
    std::erase_if(_components, [&](const auto& c) { return c.get() == component; });
}

// Leaves _scene as it was, which lets SetParent(nullptr) put the object back among the roots of
// the same scene. The caller must hold a shared pointer, since the list erased from may be the
// last owner.
void GameObject::DetachFromParent() {
    NoteHierarchyChange();
    if (_parent) {
        std::erase_if(_parent->_children, [&](const auto& c) { return c.get() == this; });
        _parent = nullptr;
    } else if (_scene) {
        _scene->RemoveRoot(this);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent || parent == this) return;
    NoteHierarchyChange();
    auto keep = SharedFromThis();
    const bool was = ActiveInHierarchy();
    DetachFromParent();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(keep);
        SetSceneRecursive(parent->_scene);
    } else {
        Scene& scene = _scene ? *_scene : Application::Instance().Scenes().ActiveScene();
        scene.AddRoot(keep);
    }
    const bool now = ActiveInHierarchy();
    // Moving between an active and an inactive parent counts as switching the object on or off.
    if (was != now) PropagateActivation(now);
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : (_scene ? _scene->RootObjects() : _children);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// Has no effect on roots. The index is applied after the object is taken out: with A, B, C, moving
// A to 5 clamps to 2, the size of what remains, and gives B, C, A.
void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    NoteHierarchyChange();
    auto keep = *it;
    siblings.erase(it);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, keep);
}

void GameObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// Each name is looked up among direct children only, inactive ones included, and the first match
// is final: with two children named "a", "a/b" searches just the first. An empty path gives null.
std::shared_ptr<GameObject> GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    std::shared_ptr<GameObject> found;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        found = nullptr;
        for (auto& child : node->_children) {
            if (child->Name() == name) {
                found = child;
                break;
            }
        }
        if (!found) return nullptr;
        node = found.get();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (const GameObject* o = _parent; o; o = o->_parent) path = o->Name() + "/" + path;
    return path;
}

void GameObject::DontDestroyOnLoad() {
    // Scenes list only roots, so a child is first made a root. The old scene must let go before
    // AddRoot overwrites _scene for the whole subtree.
    if (_parent) SetParent(nullptr);
    auto keep = SharedFromThis();
    auto& persistent = Application::Instance().Scenes().PersistentScene();
    if (_scene == &persistent) return;
    if (_scene) _scene->RemoveRoot(this);
    persistent.AddRoot(keep);
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Returning true here skips this subtree but lets the siblings go on; false would end the
    // whole walk. Only the object's own flag is tested, so inactive ancestors of the starting
    // object don't matter.
    if (!includeInactive && !_activeSelf) return true;
    if (!visit(*this)) return false;
    for (auto& child : _children) {
        if (!child->Visit(includeInactive, visit)) return false;
    }
    return true;
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    NoteHierarchyChange();
    auto keep = SharedFromThis();
    // Each child removes itself from _children while it is destroyed, so the loop needs a copy.
    const auto children = _children;
    for (auto& child : children) child->DestroyNow();
    const auto components = _components;
    for (auto& c : components) c->DestroyNow();
    MarkDestroyed();
    DetachFromParent();
    _children.clear();
    _components.clear();
}

// Does not take the object out of its former place; callers detach it first.
void Scene::AddRoot(const std::shared_ptr<GameObject>& root) {
    GameObject::NoteHierarchyChange();
    root->_parent = nullptr;
    root->SetSceneRecursive(this);
    _roots.push_back(root);
}

void Scene::RemoveRoot(const GameObject* root) {
    GameObject::NoteHierarchyChange();
    std::erase_if(_roots, [&](const auto& r) { return r.get() == root; });
}

void Scene::DestroyAll() {
    // DestroyNow ends in RemoveRoot, which erases from _roots during the loop.
    const auto roots = _roots;
    for (auto& root : roots) root->DestroyNow();
    _roots.clear();
}

} // namespace Engine
