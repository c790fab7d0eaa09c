#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"

#include <cstdint>
#include <memory>

namespace Engine::UI {
class CanvasGroup;
}

namespace Quarvel::Events {
struct Level_WillStart;
struct Lobby_WillStart;
struct Window_Show;
} // namespace Quarvel::Events

namespace Quarvel::Game {

// Switches between the lobby's and the level's interface, hides both under the win and retry
// windows, and blocks their input while the scene starter runs a chain of steps.
class CanvasManager final : public Engine::Component {
public:
    enum class UIType : std::int32_t { LOBBY = 0, LEVEL = 1, HIDDEN = 2 };

    // Set when the scene is built.
    std::shared_ptr<Engine::UI::CanvasGroup> levelCanvas;
    std::shared_ptr<Engine::UI::CanvasGroup> lobbyCanvas;

    void BlockInterface(bool blocked);
    void SwitchUI(UIType type);
    UIType Current() const { return current; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelWillStart(const Events::Level_WillStart&);
    void OnLobbyWillStart(const Events::Lobby_WillStart&);
    void OnWindowShow(const Events::Window_Show& e);

    UIType current = UIType::HIDDEN;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
