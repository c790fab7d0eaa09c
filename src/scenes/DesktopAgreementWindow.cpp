#include "scenes/DesktopAgreementWindow.h"

#include "core/ApplicationDisabler.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/EngineBlueprints.h"
#include "engine/ui/Graphic.h"
#include "engine/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "services/gdpr/GDPR.h"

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
    Engine::RegisterEngineBlueprintComponents();
    auto blueprint = Engine::Blueprint::Load(BlueprintPath);
    std::shared_ptr<Engine::GameObject> view = blueprint ? blueprint->Instantiate(nullptr) : nullptr;
    auto buttonObject = view ? view->Find("Panel/AcceptButton") : nullptr;
    auto button = buttonObject ? buttonObject->GetComponent<Engine::UI::Button>() : nullptr;
    if (!button) {
        // Without its window the question cannot be asked; stopping beats a silent wait.
        Engine::Log::Error("DesktopAgreementWindow.Show() no agreement window at '{}'", BlueprintPath);
        if (view) Engine::Object::Destroy(view);
        Utils::ApplicationDisabler::Quit(1, "the agreement window is missing");
        return;
    }
    ConnectLink(view, "Panel/TermsButton", &com::brasmo::gdpr::GDPR::OpenTerms);
    ConnectLink(view, "Panel/PrivacyButton", &com::brasmo::gdpr::GDPR::OpenPrivacy);
    view->AddComponent<AgreementBackKey>();
    std::weak_ptr<Engine::GameObject> weakView = view;
    auto answered = std::make_shared<bool>(false);
    button->OnClick.AddListener([weakView, answered, onAccepted] {
        if (*answered) return;
        *answered = true;
        if (auto shown = weakView.lock()) Engine::Object::Destroy(shown);
        onAccepted();
    });
}

} // namespace Quarvel::Scenes
