#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::Iso {
class IsoWorld;
}
namespace Engine::UI {
class CanvasGroup;
}
namespace Quarvel::Events {
struct StartCall;
struct Level_WillStart;
struct Lobby_WillStart;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class AStation;
class CargoCourier;
class FoodCourier;
class MapClientView;

// Puts the level's looks into the lobby/level scene: the level's interface (goals, calls left,
// the courier's bag) under "UICanvas", the overlays that follow the map (client bubbles,
// station clocks, task markers), the drone and its fader. Stations and couriers are dressed
// once they are in the scene, clients when they call; the model never knows.
class LevelViewsBuilder : public Engine::Component {
public:
    static constexpr const char* UICanvasName = "UICanvas";
    static constexpr const char* OverlayCanvasName = "MapOverlayCanvas";
    static constexpr const char* FaderCanvasName = "BoosterFaderCanvas";
    static constexpr const char* HudName = "LevelHud";

    // The one call where the level scene is built; map is the object holding the city block.
    static std::shared_ptr<LevelViewsBuilder> Build(Engine::GameObject& map);

    // Dresses what came into the scene since the last call.
    void DressScene();
    void DressClient(MapClientView& view);

    const std::shared_ptr<Engine::GameObject>& Hud() const { return hud; }
    const std::shared_ptr<Engine::GameObject>& Overlay() const { return overlay; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildHud();
    void BuildOverlay();
    void BuildDrone();
    void DressStation(AStation& station);
    void DressFoodCourier(FoodCourier& courier);
    void DressTruck(CargoCourier& truck);
    void OnStartCall(const Events::StartCall& event);
    void OnLevelWillStart(const Events::Level_WillStart& event);
    void OnLobbyWillStart(const Events::Lobby_WillStart& event);
    void ShowHud(bool shown);
    std::shared_ptr<Engine::Iso::IsoWorld> World() const;
    bool Once(const std::shared_ptr<Engine::Object>& object);

    std::shared_ptr<Engine::GameObject> hud;
    std::shared_ptr<Engine::UI::CanvasGroup> hudGroup;
    std::shared_ptr<Engine::GameObject> overlay;
    std::shared_ptr<Engine::GameObject> bagRow;
    std::vector<std::weak_ptr<Engine::Object>> dressed;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
