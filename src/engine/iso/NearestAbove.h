#pragma once

#include "engine/GameObject.h"

namespace Engine::Iso {

// The first component of the type on the game object or on one of its parents.
template <typename T>
T* NearestAbove(const GameObject* gameObject) {
    for (const GameObject* go = gameObject; go != nullptr; go = go->Parent()) {
        if (auto found = go->GetComponent<T>()) return found.get();
    }
    return nullptr;
}

} // namespace Engine::Iso
