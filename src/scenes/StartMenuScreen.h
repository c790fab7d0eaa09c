#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Button;
}

namespace Quarvel::Scenes {

// Opens the start menu window when the entry point shows it; its play button loads the
// lobby/level scene.
class StartMenuScreen : public Engine::Component {
public:
    std::shared_ptr<Engine::GameObject> View() const { return _view; }
    std::shared_ptr<Engine::UI::Button> PlayButton() const { return _playButton; }

protected:
    void Awake() override;

private:
    void OnPlay();

    std::shared_ptr<Engine::GameObject> _view;
    std::shared_ptr<Engine::UI::Button> _playButton;
    bool _loading = false;
};

} // namespace Quarvel::Scenes
