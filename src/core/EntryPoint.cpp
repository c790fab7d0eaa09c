#include "core/EntryPoint.h"

#include "core/ApplicationDisabler.h"
#include "core/GameState.h"
#include "core/SaveWarningNotice.h"
#include "engine/Application.h"
#include "services/SocialSdkInitializer.h"
#include "services/VorskInitializer.h"
#include "ui/WindowManager.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace Quarvel {

void EntryPoint::Start() {
    auto& app = Engine::Application::Instance();
    app.TargetFrameRate = 60;
    // Without the assets nothing below can work; say where they were looked for.
    std::error_code error;
    if (!std::filesystem::is_directory(app.AssetsPath, error)) {
        Utils::ApplicationDisabler::Quit(1, "EntryPoint.Start() no assets folder at '" + app.AssetsPath.string() + "'");
        return;
    }
    if (vorskInitializer) vorskInitializer->Initialize();
    if (socialSdkInitializer) socialSdkInitializer->Initialize();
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
