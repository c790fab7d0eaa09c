/*
 * Wires the two pause buttons through weak references, so a click after the window is gone does
 * nothing. Continue just hides the window, while quit leaves the level.
 */
#include "ui/windows/levelflow/PauseWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/LevelController.h"
#include "ui/WindowController.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

namespace Quarvel::UI {

void PauseWindow::Start() {
    std::weak_ptr<PauseWindow> weak = SharedFromThis<PauseWindow>();
    if (continueButton)
        continueButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Continue();
        });
    if (quitButton)
        quitButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Quit();
        });
}

void PauseWindow::Continue() {
    if (auto window = controller()) window->Hide();
}

void PauseWindow::Quit() {
    // Runs before the lobby restart is asked for; a false result does not stop the restart.
    LevelFlowHooks::OnLevelQuit();
    if (auto* level = Game::LevelController::Instance()) level->RestartLobby(false);
}

} // namespace Quarvel::UI
