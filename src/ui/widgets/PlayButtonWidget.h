#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace Engine {
namespace Motion {
class ParticleSystem;
class Sequence;
} // namespace Motion
namespace UI {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Events {
struct Lobby_DidStart;
struct Window_Appear;
struct Window_Hide;
} // namespace Quarvel::Events

namespace Quarvel::UI {

// The lobby's play button: the level number on it, a hard level's look, and a pulsing shine
// while no window is up.
class PlayButtonWidget final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Button> btn;
    std::shared_ptr<Engine::UI::Image> btnImage;
    std::shared_ptr<Engine::UI::Text> softText;
    std::string softSprite;
    std::shared_ptr<Engine::UI::Text> hardText;
    std::string hardSprite;
    std::shared_ptr<Engine::UI::RectTransform> root;
    std::shared_ptr<Engine::Motion::ParticleSystem> readyAccent;
    std::shared_ptr<Engine::Motion::ParticleSystem> readyAccentHard;

    void OnClick();
    void StartShine();
    void StopShine();
    bool IsShining() const { return seq != nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLobbyDidStart(const Events::Lobby_DidStart& e);
    void OnWindowAppear(const Events::Window_Appear& e);
    void OnWindowHide(const Events::Window_Hide& e);

    std::shared_ptr<Engine::Motion::Sequence> seq;
    std::shared_ptr<Engine::Motion::ParticleSystem> accent;
};

} // namespace Quarvel::UI
