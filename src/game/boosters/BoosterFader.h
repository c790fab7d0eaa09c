#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

// The screen darkened while a booster picks its target. A tap on it raises Click; the masks
// made from its template sit on it and take their own taps.
class BoosterFader : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    // The mask over each client that can be picked; none: a plain ring.
    std::shared_ptr<Engine::GameObject> maskTemplate;
    Engine::Signal<> Click;

    void Show();
    void Hide();
    bool IsShown() const;
    // A new active mask under the fader.
    std::shared_ptr<Engine::GameObject> CreateMask();

    void OnPointerClick(Engine::UI::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Engine::UI::Image> image;
};

} // namespace Quarvel::Game
