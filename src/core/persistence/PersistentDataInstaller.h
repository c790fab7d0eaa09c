#pragma once

#include "engine/di/Installer.h"

namespace Quarvel::Core {

// The data-file bindings of the project's container: the saver factory and the migrator factory
// (new per request), the serializer and the one JSON provider behind both serializer contracts.
// Needs the file-stream bindings.
class PersistentDataInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
};

} // namespace Quarvel::Core
