/*
 * Awake wires the play button and Show later supplies the action, so a click that finds no action
 * stored is ignored without using up the single run.
 */
#include "ui/windows/StartMenuWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

void StartMenuWindow::Awake() {
    AWindow::Awake();
    std::weak_ptr<StartMenuWindow> weak = SharedFromThis<StartMenuWindow>();
    playButton->OnClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self || self->_played || !self->_onPlay) return;
        // Set before the call, so a click arriving during the action cannot start it again.
        self->_played = true;
        self->_onPlay();
    });
}

void StartMenuWindow::Show(std::function<void()> onPlay) {
    _onPlay = std::move(onPlay);
    if (auto window = controller()) window->Show();
}

} // namespace Quarvel::UI
