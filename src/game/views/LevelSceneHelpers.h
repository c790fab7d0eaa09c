#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"
#include "game/clients/MapClient.h"
#include "meta/LockId.h"

#include <memory>
#include <string>

namespace Engine::Motion {
class Animator;
}
namespace Quarvel::Events {
struct Booster_Spent;
}

namespace Quarvel::Game {

class AStation;
class MapClientView;

// The map's fit to the screen: a screen wider than the target keeps the target's height, a
// narrower one its width.
class LevelCameraAspect : public Engine::Component {
public:
    float targetWidth = 25.6F;
    float targetHeight = 14.4F;

    // Half the height the camera must show; a screen or target without height keeps the
    // target's height.
    static float OrthographicSize(float targetWidth, float targetHeight, float screenWidth, float screenHeight);
    float orthographicSize() const { return size; }

protected:
    void Awake() override { Update(); }
    void Update() override;

private:
    float size = 0.0F;
};

// Starts its animation while its station cooks or recycles, and stops it after.
class StationProcessAnimActivator : public Engine::Component {
public:
    std::shared_ptr<AStation> owner;
    std::string startTriggerName = "start";
    std::string stopTriggerName = "stop";

    bool IsShown() const { return isShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStatusChanged();

    std::shared_ptr<Engine::Motion::Animator> animator;
    bool isShown = false;
};

// Hides its object while its feature is locked; checked when the scene starts.
class DeactivateLockedObject : public Engine::Component {
public:
    Core::State::LockId lockId{};

protected:
    void Start() override;
};

// The sale's burst over a client still waiting, each time the Sale booster is spent.
class SaleAnimatonSpawner : public Engine::Component {
public:
    std::weak_ptr<MapClientView> owner;
    std::shared_ptr<Engine::GameObject> pivot;
    // Copied for each burst; none: nothing shows.
    std::shared_ptr<Engine::GameObject> effectTemplate;
    std::string triggerName = "play";

    // A client that has failed or gone gets no burst.
    static bool ShowsOver(MapClient::OrderState state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBoosterSpent(const Events::Booster_Spent& event);

    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
