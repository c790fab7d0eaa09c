#include "scenes/DesktopAgreementWindow.h"

#include "core/ApplicationDisabler.h"
#include "engine/Log.h"
#include "ui/WindowManager.h"
#include "ui/windows/AgreementWindow.h"

namespace Quarvel::Scenes {

void DesktopAgreementWindow::Show(std::function<void()> onAccepted) {
    auto window = UI::WindowManager::Instance().LoadWindowAndInstance<UI::AgreementWindow>(
        UI::WindowContentType::Resources, UI::AgreementWindow::BlueprintPath,
        [onAccepted](UI::AgreementWindow& agreement) { agreement.Show(onAccepted); });
    if (!window) {
        // Without its window the question cannot be asked; stopping beats a silent wait.
        Engine::Log::Error("DesktopAgreementWindow.Show() no agreement window at '{}'", UI::AgreementWindow::BlueprintPath);
        Utils::ApplicationDisabler::Quit(1, "the agreement window is missing");
    }
}

} // namespace Quarvel::Scenes
