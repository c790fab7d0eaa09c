/*
 * Lets the continue button hide the window; the listener holds a weak pointer, so a tap after the
 * window is gone does nothing.
 */
#include "ui/windows/levelflow/LastLevelWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

void LastLevelWindow::Start() {
    if (!continueButton) return;
    std::weak_ptr<LastLevelWindow> weak = SharedFromThis<LastLevelWindow>();
    continueButton->OnClick.AddListener([weak] {
        auto self = weak.lock();
        if (auto window = self ? self->controller() : nullptr) window->Hide();
    });
}

} // namespace Quarvel::UI
