#pragma once

#include "engine/di/Installer.h"

namespace Quarvel::Core {

// The bindings of the project's container, which lives for the whole process.
class ProjectInstaller final : public Engine::DI::Installer {
public:
    // Names this installer as the project context's unless another was set first.
    static void Configure();

    void InstallBindings(Engine::DI::Container& container) override;

private:
    void BindMonetization(Engine::DI::Container& container);
};

} // namespace Quarvel::Core
