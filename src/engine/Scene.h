/*
 * A scene shares ownership of its root game objects under a build index and a name set at
 * construction. Callers read the list through RootObjects and change it through AddRoot and
 * RemoveRoot.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}

    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<GameObject>>& RootObjects() const { return _roots; }

    void AddRoot(const std::shared_ptr<GameObject>& root);
    void RemoveRoot(const GameObject* root);
    // Destroys every root object at once.
    void DestroyAll();

private:
    // Negative for the scenes SceneManager's constructor makes: -1 and -2.
    int _buildIndex;
    std::string _name;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

} // namespace Engine
