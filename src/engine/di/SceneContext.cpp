/*
 * Builds a child of the project container when the object wakes, runs the installers in list
 * order, starts it, and releases it on destruction.
 */
#include "engine/di/SceneContext.h"

#include "engine/di/ProjectContext.h"

namespace Engine::DI {

void SceneContext::Awake() {
    auto container = std::make_unique<Container>(&ProjectContext::Instance());
    for (auto& factory : _installers) {
        if (auto installer = factory ? factory() : nullptr) installer->InstallBindings(*container);
    }
    container->Start();
    // Stored after Start, so GetContainer still returns null to installers and non-lazy
    // constructors.
    _container = std::move(container);
}

void SceneContext::OnDestroy() { _container.reset(); }

} // namespace Engine::DI
