#include "core/EntryPoint.h"

#include "core/ApplicationDisabler.h"
#include "core/GameState.h"
#include "core/SaveWarningNotice.h"
#include "engine/Application.h"
#include "ui/WindowManager.h"

#include <exception>
#include <string>

namespace Quarvel {

void EntryPoint::Start() {
    Engine::Application::Instance().TargetFrameRate = 60;
    // SDK SEAM: VorskInitializer.Initialize, then SocialSdkInitializer.Initialize.
    UI::WindowManager::TryInitialize();
    try {
        Core::GameState::TryCreate();
    } catch (const std::exception& e) {
        // A set-up failure must not leave a silent, half-started game.
        Utils::ApplicationDisabler::Quit(1, std::string("EntryPoint.Start() the game state failed to load: ") + e.what());
        return;
    }
    // Over every screen while progress is not being saved.
    Core::SaveWarningNotice::Create();
    if (startMenu) startMenu->SetActive(true);
}

} // namespace Quarvel
