#pragma once

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

// Scenes by build index, each built by a registered builder. A load replaces the active scene;
// objects marked to survive loads live in a scene of their own.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(int buildIndex, std::string name, Builder builder);
    bool HasScene(int buildIndex) const { return _builders.contains(buildIndex); }

    // The load advances during the scene-load step of the next frames: the first one reports
    // progress, the second replaces the scene and completes the operation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replaces the scene at once; for start-up and tests.
    void LoadSceneNow(int buildIndex);
    bool IsLoading() const { return _pending != nullptr; }

    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }

    // Called after every scene load with the loaded scene and the mode.
    Signal<Scene&, LoadSceneMode> SceneLoaded;

    // Every object of the loaded scenes (persistent ones included) with a component of type T.
    template <typename T>
    std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> result;
        for (const Scene* scene : {_active.get(), _persistent.get()}) {
            for (auto& root : scene->RootObjects()) {
                for (auto& c : root->GetComponentsInChildren<T>(includeInactive)) result.push_back(c);
            }
        }
        return result;
    }
    template <typename T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const {
        for (const Scene* scene : {_active.get(), _persistent.get()}) {
            for (auto& root : scene->RootObjects()) {
                if (auto c = root->GetComponentInChildren<T>(includeInactive)) return c;
            }
        }
        return nullptr;
    }
    std::shared_ptr<GameObject> FindGameObject(std::string_view name) const;

    // The scene-load step of a frame.
    void Advance();
    // Destroys every object of every scene.
    void DestroyAll();

private:
    struct Pending {
        int BuildIndex;
        std::shared_ptr<AsyncOperation> Operation;
        int Steps = 0;
    };
    void Replace(int buildIndex);

    std::map<int, std::pair<std::string, Builder>> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Pending> _pending;
};

} // namespace Engine
