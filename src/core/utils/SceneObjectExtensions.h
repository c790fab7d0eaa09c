#pragma once

#include "engine/GameObject.h"

#include <memory>

namespace Quarvel::Utils {

struct SceneObjectExtensions {
    // The object's component of type T, added when it has none.
    template <typename T>
    static std::shared_ptr<T> GetOrAddComponent(Engine::GameObject& object) {
        if (auto existing = object.GetComponent<T>()) return existing;
        return object.AddComponent<T>();
    }
};

} // namespace Quarvel::Utils
