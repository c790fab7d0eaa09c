/*
 * Keeps one active scene and one persistent scene, and swaps the active one for a scene filled by
 * its registered builder. LoadSceneAsync only notes the request, which Advance carries out over
 * two calls, while LoadSceneNow replaces directly; both end in Replace. The persistent scene is
 * left alone by loads and emptied only by DestroyAll.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"

#include <stdexcept>

namespace Engine {

SceneManager::SceneManager() : _active(std::make_unique<Scene>(-1, "Untitled")), _persistent(std::make_unique<Scene>(-2, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) { _builders[buildIndex] = {std::move(name), std::move(builder)}; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) throw std::out_of_range("SceneManager.LoadSceneAsync() no scene with build index " + std::to_string(buildIndex));
    auto operation = std::make_shared<AsyncOperation>();
    if (_pending) {
        Log::Warning("SceneManager.LoadSceneAsync() a load of scene {} replaces the pending one", buildIndex);
        // Completed although its scene never loads, so that a routine waiting for the replaced
        // operation is not left waiting.
        _pending->Operation->Complete();
    }
    _pending = std::make_unique<Pending>(Pending{buildIndex, operation});
    return operation;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex)) throw std::out_of_range("SceneManager.LoadSceneNow() no scene with build index " + std::to_string(buildIndex));
    Replace(buildIndex);
}

void SceneManager::Advance() {
    if (!_pending) return;
    // The first call sees 0, reports 0.9 and returns; the second sees 1 and goes on to the
    // replacement.
    if (_pending->Steps++ == 0) {
        _pending->Operation->SetProgress(0.9f);
        return;
    }
    // Taken out first, so a load requested by the builder or a SceneLoaded callback becomes a new
    // pending one instead of replacing this one.
    auto pending = std::move(_pending);
    Replace(pending->BuildIndex);
    pending->Operation->Complete();
}

void SceneManager::Replace(int buildIndex) {
    // The old objects are gone before the builder runs, and SceneLoaded is raised only after the
    // new scene is built and active.
    _active->DestroyAll();
    const auto& [name, builder] = _builders.at(buildIndex);
    _active = std::make_unique<Scene>(buildIndex, name);
    if (builder) builder(*_active);
    SceneLoaded.Invoke(*_active, LoadSceneMode::Single);
}

std::shared_ptr<GameObject> SceneManager::FindGameObject(std::string_view name) const {
    for (const Scene* scene : {_active.get(), _persistent.get()}) {
        for (auto& root : scene->RootObjects()) {
            if (root->Name() == name) return root;
            // For "A/B/C" a root named "A" is asked for "B/C"; if it has none, the search goes on
            // with the next root.
            const auto slash = name.find('/');
            if (slash != std::string_view::npos && root->Name() == name.substr(0, slash)) {
                if (auto found = root->Find(name.substr(slash + 1))) return found;
            }
        }
    }
    return nullptr;
}

void SceneManager::DestroyAll() {
    _pending.reset();
    _active->DestroyAll();
    _persistent->DestroyAll();
}

} // namespace Engine
