/*
 * Shows the reason for a lost level and hides the window after disappearTime. Show does all the
 * work on each call: it picks icon and message, restarts the delayed call and opens the window.
 */
#include "ui/windows/levelflow/LevelFailedWindow.h"

#include "core/components/LocaleUtils.h"
#include "engine/GameObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

std::string LevelFailedWindow::GetMessageTerm(ObjectiveType reason) {
    switch (reason) {
    case ObjectiveType::NO_TRASH:
        return "Windows/LevelFailed/NoTrash";
    case ObjectiveType::FULL_ORDER_ONLY:
        return "Windows/LevelFailed/FullOrderOnly";
    case ObjectiveType::DONT_LOSE_CALLS:
        return "Windows/LevelFailed/DontLoseCalls";
    default:
        return "Windows/LevelFailed/Common";
    }
}

void LevelFailedWindow::Show(ObjectiveType reason) {
    for (const auto& [type, icon] : icons) {
        if (icon) icon->SetActive(type == reason);
    }
    Utils::LocaleUtils::SetLocale(message, GetMessageTerm(reason));
    // Without this, a second Show 2 seconds after the first would be hidden by the old 3-second
    // call after only 1 more.
    if (disappear) disappear->Kill();
    std::weak_ptr<LevelFailedWindow> weak = SharedFromThis<LevelFailedWindow>();
    disappear = Engine::Motion::Tweens::DelayedCall(disappearTime, [weak] {
        auto self = weak.lock();
        auto window = self ? self->controller() : nullptr;
        // The player may have closed the window by then, so only a shown one is hidden.
        if (window && window->State() == WindowState::Shown) window->Hide();
    });
    disappear->SetUnscaledTime();
    disappear->SetLink(GetGameObject());
    if (auto window = controller()) window->Show();
}

void LevelFailedWindow::OnDestroy() {
    if (disappear) disappear->Kill();
    disappear.reset();
}

} // namespace Quarvel::UI
