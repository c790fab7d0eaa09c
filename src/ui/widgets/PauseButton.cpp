/*
 * Connects a button's click to the pause window: Awake adds the listener, Click decides whether
 * the window opens, and OnDestroy drops the listeners.
 */
#include "ui/widgets/PauseButton.h"

#include "core/PauseController.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowManager.h"
#include "ui/windows/levelflow/PauseWindow.h"

namespace Quarvel::UI {

void PauseButton::Awake() {
    if (!button) button = GetComponent<Engine::UI::Button>();
    if (!button) return;
    // Captured weakly, because a shared pointer in the listener would make widget and button keep
    // each other alive.
    std::weak_ptr<PauseButton> weak = SharedFromThis<PauseButton>();
    button->OnClick.AddListener([weak] {
        if (auto self = weak.lock()) self->Click();
    });
}

void PauseButton::OnDestroy() {
    if (button) button->OnClick.RemoveAllListeners();
}

void PauseButton::Click() {
    const auto* pause = Core::PauseController::Instance();
    if (pause && pause->IsPaused()) return;
    WindowManager::ShowWindow<PauseWindow>();
}

} // namespace Quarvel::UI
