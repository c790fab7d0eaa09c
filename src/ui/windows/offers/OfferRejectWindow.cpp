/*
 * Puts a yes or no question and runs the caller's action at most once per Show. Show stores the
 * action and wires both buttons before the window appears; either answer empties onYes and hides
 * the window.
 */
#include "ui/windows/offers/OfferRejectWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowController.h"
#include "ui/windows/HideWindowCommand.h"

namespace Quarvel::UI {

void OfferRejectWindow::Show(std::function<void()> action) {
    onYes = std::move(action);
    std::weak_ptr<OfferRejectWindow> weak = SharedFromThis<OfferRejectWindow>();
    if (yesButton) {
        // Show can run again on the same window, and listeners left from before would answer one
        // tap twice.
        yesButton->OnClick.RemoveAllListeners();
        yesButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnYes();
        });
    }
    if (noButton) {
        noButton->OnClick.RemoveAllListeners();
        noButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnNo();
        });
    }
    if (auto window = controller()) window->Show();
}

void OfferRejectWindow::OnYes() {
    // Once: a second tap during the hide animation runs nothing.
    auto action = std::exchange(onYes, nullptr);
    if (auto window = controller()) window->Hide();
    if (action) action();
}

void OfferRejectWindow::OnNo() {
    // Drops the action, so a yes tapped during the hide animation runs nothing.
    onYes = nullptr;
    if (auto window = controller()) window->Hide();
}

std::shared_ptr<ICommandCreator> OfferRejectWindow::CommandCreator() { return std::make_shared<HideWindowCommand>(controller()); }

} // namespace Quarvel::UI
