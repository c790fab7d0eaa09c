#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "game/stations/IStation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Iso {
class IsoClickable;
}

namespace Quarvel::Events {
struct Lobby_WillStart;
struct Level_WillStart;
struct Level_DidStart;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class IStationHint;
class IStationAppearAnimation;
class IValuesUpgradeAnimation;

// Base of the map's stations: status and timer, the courier's stopping points, the hint, and
// the station's presence on the map (hidden, or shown in place of its replacement). Taps reach
// it through the IsoClickable on its object, which is on only while a level runs.
class AStation : public Engine::Component, public virtual IStation {
public:
    // Set when the scene is authored.
    std::vector<Engine::Vector2> foodTargets;        // where a courier stops
    std::shared_ptr<Engine::GameObject> markerPivot; // where the task marker shows; none: the station
    std::shared_ptr<IStationHint> hint;
    std::shared_ptr<Engine::GameObject> replacement; // shown while the station is not active
    std::shared_ptr<IStationAppearAnimation> appearAnimation;
    std::shared_ptr<IValuesUpgradeAnimation> upgradeAnimation;
    // The single stopping point of older scene data; used when foodTargets is empty.
    std::optional<Engine::Vector2> foodTarget;

    float Timer = 0.0F; // seconds left of the running process
    Engine::Signal<> StatusChanged;
    std::shared_ptr<ICourierTarget> CargoTarget; // not set by the stations

    StationStatus Status() const override { return _status; }
    std::shared_ptr<ICourierTarget> FoodTarget() const override { return _foodTarget; }
    virtual bool WillAppear() const = 0;

    void OnCourierArrive(ICourier&) override {}
    void OnCourierLeave(ICourier&) override {}
    void ShowHintOnce() override;
    void ShowHintLoop() override;
    void HideHint() override;
    Engine::Routine AnimateAppear() override;
    Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) override;

    void SetVisible(bool visible);
    // The collider that takes the station's taps; none before the station wakes.
    Engine::Iso::IsoClickable* Collider() const { return collider2d.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnLevelWillStart();
    virtual void OnLevelDidStart();
    virtual void OnStartLobby();
    virtual void OnPointerClick() {}

    void SetStatus(StationStatus status);
    void SetColliderEnabled(bool enabled);

private:
    void HandleLobbyWillStart(const Events::Lobby_WillStart&);
    void HandleLevelWillStart(const Events::Level_WillStart&);
    void HandleLevelDidStart(const Events::Level_DidStart&);
    Engine::Vector3 MarkerPosition() const;

    std::shared_ptr<Engine::Iso::IsoClickable> collider2d;
    StationStatus _status = StationStatus::NONE;
    std::shared_ptr<ICourierTarget> _foodTarget;
};

} // namespace Quarvel::Game
