/*
 * Keeps a list of copies of a sample and tells free ones from used ones by their active flag
 * alone. Get looks for an inactive copy and makes one if there is none; each copy carries a
 * PooledObject that leads it back to the pool. Returned objects are not added again, since they
 * never left the list.
 */
#include "core/components/ObjectPool.h"

#include "core/utils/SceneObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quarvel {

using Engine::GameObject;

namespace {
void SetParentKeepingWorld(GameObject& object, GameObject* parent) {
    if (auto rect = object.GetComponent<Engine::UI::RectTransform>()) {
        rect->SetParent(parent, true);
    } else {
        object.SetParent(parent);
    }
}
} // namespace

// Objects listed before the pool was enabled may lack the link back, so it is set again here.
void ObjectPool::OnEnable() {
    if (!pool) pool.emplace();
    auto self = SharedFromThis<ObjectPool>();
    for (auto& object : *pool) {
        if (!Engine::IsAlive(object)) continue;
        Utils::SceneObjectExtensions::GetOrAddComponent<PooledObject>(*object)->SetPool(self);
    }
}

// Nothing is reserved: until the caller activates the object, another Get returns the same one.
// The result is null when a copy is needed and the sample is gone.
std::shared_ptr<GameObject> ObjectPool::Get() {
    if (pool) {
        for (auto& object : *pool) {
            if (Engine::IsAlive(object) && !object->ActiveSelf()) return object;
        }
    }
    return InstantiateSample(1);
}

std::shared_ptr<GameObject> ObjectPool::InstantiateSample(int count) {
    if (!pool) pool.emplace();
    std::shared_ptr<GameObject> last;
    if (!Engine::IsAlive(sample)) return last;
    auto self = SharedFromThis<ObjectPool>();
    for (int i = 0; i < count; ++i) {
        // Copied beside the sample, so that it starts where the sample is.
        auto copy = Engine::UI::Instantiate(*sample, sample->Parent());
        pool->push_back(copy);
        Utils::SceneObjectExtensions::GetOrAddComponent<PooledObject>(*copy)->SetPool(self);
        SetParentKeepingWorld(*copy, GetGameObject());
        copy->SetActive(false);
        last = copy;
    }
    return last;
}

// A cloned pool starts with the original's pointers; this turns them to the matching objects of
// the clone.
void ObjectPool::RemapReferences(const Engine::UI::CloneMap& map) {
    sample = map.Map(sample);
    if (!pool) return;
    for (auto& object : *pool) object = map.Map(object);
}

void ObjectPool::PooledObject::ReturnToPool() {
    GameObject* object = GetGameObject();
    if (!object) return;
    auto owner = pool.lock();
    if (!Engine::IsAlive(owner) || !owner->GetGameObject()) {
        Engine::Object::Destroy(object);
        return;
    }
    object->SetActive(false);
    SetParentKeepingWorld(*object, owner->GetGameObject());
}

} // namespace Quarvel
