#include "scenes/StartMenuScreen.h"

#include "core/ApplicationDisabler.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/EngineBlueprints.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "scenes/Scenes.h"

namespace Quarvel::Scenes {

void StartMenuScreen::Awake() {
    Engine::RegisterEngineBlueprintComponents();
    auto blueprint = Engine::Blueprint::Load(BlueprintPath);
    if (!blueprint) {
        // A start-up without its menu is a failed start-up, not a menu shown.
        Utils::ApplicationDisabler::Quit(1, std::string("StartMenuScreen.Awake() no start-menu blueprint at '") + BlueprintPath + "'");
        return;
    }
    _view = blueprint->Instantiate(GetGameObject());
    if (auto button = _view->Find("PlayButton")) _playButton = button->GetComponent<Engine::UI::Button>();
    if (_playButton) _playButton->OnClick.AddListener([this] { OnPlay(); });
}

void StartMenuScreen::OnPlay() {
    if (_loading) return;
    _loading = true;
    Engine::Application::Instance().Scenes().LoadSceneAsync(LevelSceneIndex);
}

} // namespace Quarvel::Scenes
