#pragma once

#include "core/IConsentService.h"
#include "engine/GameObject.h"

#include <memory>

namespace Quarvel::Scenes {

constexpr int StartupSceneIndex = 0;
constexpr int LevelSceneIndex = 1;

// What the start-up scene is composed with; empty members take the defaults (the consent service
// with its backend, and a window that cannot be shown headless).
struct StartupServices {
    std::shared_ptr<IConsentService> Consent;
    std::shared_ptr<IAgreementWindow> Agreement;
};

// Registers the start-up scene and the lobby/level scene with the scene manager.
// Declares every component that blueprints may name (the engine's and the game's); safe to
// call again. RegisterScenes does it first.
void RegisterBlueprintComponents();
void RegisterScenes(StartupServices services = {});

// The start menu of the loaded start-up scene (active once the start-up reached it), or null.
std::shared_ptr<Engine::GameObject> FindStartMenu();

} // namespace Quarvel::Scenes
