/*
 * Awake ties the OK button to the caller's callback and then to hiding the window; both Show
 * overloads open it through the controller.
 */
#include "ui/windows/TestWindow.h"

#include "core/components/LocaleUtils.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

void TestWindow::Awake() {
    AWindow::Awake();
    if (!okButton) return;
    std::weak_ptr<TestWindow> weak = SharedFromThis<TestWindow>();
    okButton->OnClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self) return;
        // Read at click time, so OnOk may be assigned after Awake or left empty.
        if (self->OnOk) self->OnOk();
        if (auto window = self->controller()) window->Hide();
    });
}

void TestWindow::Show() {
    if (auto window = controller()) window->Show();
}

void TestWindow::Show(const std::string& titleTerm) {
    if (title) Utils::LocaleUtils::SetLocale(title, titleTerm);
    Show();
}

} // namespace Quarvel::UI
