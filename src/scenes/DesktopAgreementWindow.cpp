#include "scenes/DesktopAgreementWindow.h"

#include "core/ApplicationDisabler.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "scenes/Scenes.h"

namespace Quarvel::Scenes {

void DesktopAgreementWindow::Show(std::function<void()> onAccepted) {
    RegisterBlueprintComponents();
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
