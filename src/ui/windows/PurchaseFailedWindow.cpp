/*
 * Asks the window's controller, if there is one, to show it.
 */
#include "ui/windows/PurchaseFailedWindow.h"

#include "ui/WindowController.h"

namespace Quarvel::UI {

void PurchaseFailedWindow::Show() {
    if (auto window = controller()) window->Show();
}

} // namespace Quarvel::UI
