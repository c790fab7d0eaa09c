#pragma once

#include "engine/di/Installer.h"

namespace Quarvel::Core {

// The installer of the lobby/level scene's context: binds nothing, and builds the game state
// when the scene is opened without the start-up scene before it.
class LevelSceneInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
};

} // namespace Quarvel::Core
