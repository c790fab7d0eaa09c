#pragma once

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Engine::DI {

// The container of the whole process. It is created on first use: its installer declares the
// bindings, then the container starts (non-lazy objects, tickables). It lives until the
// application resets, which also forgets the installer.
class ProjectContext {
public:
    static void SetInstaller(InstallerFactory factory);
    static bool HasInstaller();
    static bool Exists();
    static Container& Instance();
};

} // namespace Engine::DI
