/*
 * Ties a window's content to the WindowController on its object, held weakly from Awake on and
 * looked up afresh when the type is asked for earlier.
 */
#include "ui/AWindow.h"

#include "ui/WindowController.h"

namespace Quarvel::UI {

void AWindow::Awake() {
    if (_controller.expired()) _controller = GetComponent<WindowController>();
}

UI::WindowType AWindow::WindowType() const {
    const auto owner = _controller.lock() ? _controller.lock() : GetComponent<WindowController>();
    return owner ? owner->Type : UI::WindowType::None;
}

} // namespace Quarvel::UI
