#include "scenes/StartMenuScreen.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "scenes/Scenes.h"

namespace Quarvel::Scenes {

void StartMenuScreen::Awake() {
    RegisterBlueprintComponents();
    auto blueprint = Engine::Blueprint::Load(BlueprintPath);
    if (!blueprint) {
        Engine::Log::Error("StartMenuScreen.Awake() no blueprint at '{}'", BlueprintPath);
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
