/*
 * Shows the question, keeps the caller's callback and runs it on the first accept click.
 */
#include "ui/windows/AgreementWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

void AgreementWindow::Awake() {
    AWindow::Awake();
    std::weak_ptr<AgreementWindow> weak = SharedFromThis<AgreementWindow>();
    acceptButton->OnClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self || self->_answered) return;
        // Set before hiding and calling back, so a second click, even one made meanwhile, finds
        // the question answered and returns.
        self->_answered = true;
        if (auto window = self->controller()) window->Hide();
        if (self->_onAccepted) self->_onAccepted();
    });
}

void AgreementWindow::Show(std::function<void()> onAccepted) {
    _onAccepted = std::move(onAccepted);
    if (auto window = controller()) window->Show();
}

} // namespace Quarvel::UI
