#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Quarvel::Events {
struct PlayerReturn_Start;
struct PlayerReturn_Finish;
} // namespace Quarvel::Events

namespace Quarvel::UI {

// Shown while a returning-player campaign runs; a tap opens the progress window.
class PlayerReturnWidget final : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleStart(const Events::PlayerReturn_Start& e);
    void HandleFinish(const Events::PlayerReturn_Finish& e);
    bool _subscribed = false;
};

} // namespace Quarvel::UI
