#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/BusSubscription.h"
#include "game/FoodType.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Engine::Iso {
class IsoObject;
}
namespace Engine::UI {
class Image;
}
namespace Quarvel::Events {
struct ClientEvent;
struct StartCall;
struct AnswerOnCall;
struct OrderDishes;
struct OrderReview;
struct OrderAllFoodsDelivered;
struct OrderDishesCollected;
struct OrderEnded;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class MapClientView;

// The pointing finger of the in-level hints.
class IHintFinger {
public:
    virtual ~IHintFinger() = default;
    virtual void Play(Engine::Iso::IsoObject& target) = 0;
    virtual void Hide() = 0;
};

// The finger as an interface picture over a map object.
class HintFingerView : public Engine::Component, public IHintFinger {
public:
    void Play(Engine::Iso::IsoObject& target) override;
    void Hide() override;
    bool IsShown() const;

protected:
    void Awake() override;
};

// On the listed levels, points new players to the next useful tap: a finger on the client that
// needs attention, looping hints on the food stations to visit and on the garbage station.
class HintsManager : public Engine::Component {
public:
    std::shared_ptr<IHintFinger> finger;
    // Levels within their location, from 0.
    std::vector<int> activeOnLevels;

    // Every kind of food still expected is in the bag (one of each kind suffices).
    static bool HasAllKinds(const std::vector<FoodType>& expected, const std::function<bool(FoodType)>& inBag);

    std::weak_ptr<MapClientView> TargetClient() const { return targetClient; }
    const std::set<FoodType>& ActiveStationHints() const { return activeStationHints; }
    bool IsShowingGarbageHint() const { return isShowingGarbageHint; }
    bool IsFingerShown() const { return fingerPosition.has_value(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Target(const Events::ClientEvent& event);
    void StopFinger();
    void OnStartCall(const Events::StartCall& event);
    void OnAnswerOnCall(const Events::AnswerOnCall& event);
    void OnOrderDishes(const Events::OrderDishes& event);
    void OnOrderReview(const Events::OrderReview& event);
    void OnAllFoodsDelivered(const Events::OrderAllFoodsDelivered& event);
    void OnDishesCollected(const Events::OrderDishesCollected& event);
    void OnOrderEnded(const Events::OrderEnded& event);
    void UpdateFinger(bool tutorial);
    void UpdateStations(bool tutorial);
    void UpdateGarbage(bool tutorial);

    std::weak_ptr<MapClientView> targetClient;
    std::set<FoodType> activeStationHints;
    bool isShowingGarbageHint = false;
    std::optional<float> fingerDelay;
    std::optional<Engine::Vector3> fingerPosition;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
