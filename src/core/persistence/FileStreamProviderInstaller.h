#pragma once

#include "engine/di/Installer.h"

namespace Quarvel::Core {

// The file-stream bindings of the project's container: the process-wide stream cache and the
// provider of captures over it.
class FileStreamProviderInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
};

} // namespace Quarvel::Core
