#pragma once

#include "engine/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

#include <memory>
#include <vector>

namespace Engine::DI {

// The container of one scene, a child of the project's. When its object wakes it runs its
// installers and starts; it goes with the object, and so with the scene.
class SceneContext final : public Component {
public:
    explicit SceneContext(std::vector<InstallerFactory> installers) : _installers(std::move(installers)) {}

    // Null until the context has woken.
    Container* GetContainer() const { return _container.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<InstallerFactory> _installers;
    std::unique_ptr<Container> _container;
};

} // namespace Engine::DI
