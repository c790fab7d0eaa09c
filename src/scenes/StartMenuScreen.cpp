/*
 * Loads the start menu window on Awake and turns its play callback into one asynchronous load of
 * the level scene; the view and button accessors stay empty if the window could not be loaded.
 */
#include "scenes/StartMenuScreen.h"

#include "core/ApplicationDisabler.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "ui/WindowManager.h"
#include "ui/windows/StartMenuWindow.h"

namespace Quarvel::Scenes {

void StartMenuScreen::Awake() {
    // The callbacks hold the screen weakly, so a press after the screen is gone does nothing.
    std::weak_ptr<StartMenuScreen> weak = SharedFromThis<StartMenuScreen>();
    auto window = UI::WindowManager::Instance().LoadWindowAndInstance<UI::StartMenuWindow>(
        UI::WindowContentType::Resources, UI::StartMenuWindow::BlueprintPath, [weak](UI::StartMenuWindow& menu) {
            menu.Show([weak] {
                if (auto self = weak.lock()) self->OnPlay();
            });
        });
    if (!window) {
        // A start-up without its menu is a failed start-up, not a menu shown.
        Utils::ApplicationDisabler::Quit(1, std::string("StartMenuScreen.Awake() no start-menu blueprint at '") + UI::StartMenuWindow::BlueprintPath +
                                                "'");
        return;
    }
    _view = window->GameObjectPtr();
    _playButton = window->playButton;
}

void StartMenuScreen::OnPlay() {
    // _loading is not set back, so a second press cannot start another load.
    if (_loading) return;
    _loading = true;
    Engine::Application::Instance().Scenes().LoadSceneAsync(LevelSceneIndex);
}

} // namespace Quarvel::Scenes
