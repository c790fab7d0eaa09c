/*
 * Opens the agreement window through the window manager, handing it the accept callback in the
 * setup lambda, then ties its terms and privacy buttons to the GDPR service and adds a component
 * that quits on the back key. A missing window ends the run with status 1, while a missing button
 * costs only its own link and leaves a warning.
 */
#include "scenes/DesktopAgreementWindow.h"

#include "core/ApplicationDisabler.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "services/gdpr/GDPR.h"
#include "ui/WindowManager.h"
#include "ui/windows/AgreementWindow.h"

namespace Quarvel::Scenes {

namespace {

// While the question is open, the back key leaves the game.
class AgreementBackKey final : public Engine::Component {
protected:
    void Update() override {
        const auto& input = Engine::UI::EventSystem::Current();
        if (input.BackKeyHeld() || input.BackKeyDownThisFrame()) Engine::Application::Instance().Quit(0);
    }
};

// The member pointer picks the page to open, so one helper serves both links; GDPR::Instance() is
// asked at click time, not when the listener is added.
void ConnectLink(const std::shared_ptr<Engine::GameObject>& view, const char* path, void (com::brasmo::gdpr::GDPR::*open)()) {
    auto object = view->Find(path);
    auto link = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
    if (!link) {
        Engine::Log::Warning("DesktopAgreementWindow.Show() no '{}' in the agreement window", path);
        return;
    }
    link->OnClick.AddListener([open] { (com::brasmo::gdpr::GDPR::Instance().*open)(); });
}

} // namespace

void DesktopAgreementWindow::Show(std::function<void()> onAccepted) {
    auto window = UI::WindowManager::Instance().LoadWindowAndInstance<UI::AgreementWindow>(
        UI::WindowContentType::Resources, UI::AgreementWindow::BlueprintPath,
        [onAccepted](UI::AgreementWindow& agreement) { agreement.Show(onAccepted); });
    if (!window) {
        // Without its window the question cannot be asked; stopping beats a silent wait.
        Engine::Log::Error("DesktopAgreementWindow.Show() no agreement window at '{}'", UI::AgreementWindow::BlueprintPath);
        Utils::ApplicationDisabler::Quit(1, "the agreement window is missing");
        // The lines below dereference the window, so this path has to leave here even though a
        // quit has been asked for.
        return;
    }
    ConnectLink(window->GameObjectPtr(), "Panel/TermsButton", &com::brasmo::gdpr::GDPR::OpenTerms);
    ConnectLink(window->GameObjectPtr(), "Panel/PrivacyButton", &com::brasmo::gdpr::GDPR::OpenPrivacy);
    window->GameObjectPtr()->AddComponent<AgreementBackKey>();
}

} // namespace Quarvel::Scenes
