/*
 * Uses the installer hook only to call GameState::TryCreate(), leaving the container untouched.
 */
#include "core/LevelSceneInstaller.h"

#include "core/GameState.h"

namespace Quarvel::Core {

void LevelSceneInstaller::InstallBindings(Engine::DI::Container& /*container*/) { GameState::TryCreate(); }

} // namespace Quarvel::Core
