/*
 * Shows the window through its controller, and does nothing without one.
 */
#include "ui/windows/NoInternetWindow.h"

#include "ui/WindowController.h"

namespace Quarvel::UI {

void NoInternetWindow::Show() {
    if (auto window = controller()) window->Show();
}

} // namespace Quarvel::UI
