#pragma once

#include "core/AController.h"
#include "engine/Routine.h"
#include "game/BusSubscription.h"
#include "meta/BoosterName.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quarvel::Events {
struct AnswerOnCall;
struct OrderAllFoodsDelivered;
struct OrderEnded;
struct Booster_PreSpend;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class BoosterFader;
class DroneAnimation;
class MapClientView;

// The drone booster: once pre-spent it pauses the game, darkens the screen and puts a tappable
// mask over every client waiting for food; a mask spends the booster and flies the drone there
// with the whole order, a tap beside the masks cancels. One application at a time.
class DroneController final : public Core::AController<DroneController> {
public:
    explicit DroneController(Engine::ICoroutineRunner& runner);
    ~DroneController() override;

    void Init() override;
    // Stops a running application and lets go of what it holds: the pause, the lifted clients,
    // the masks, the fader and the drone.
    void Reset() override;

    // From the pre-spend to the end of the delivery, or to a cancel.
    bool IsApplying() const { return isApplying; }
    void SetIsApplying(bool applying) { isApplying = applying; }

    // Throws "DroneAnimation already registred" for a second one (the same one again is kept).
    void RegisterDroneAnimation(std::shared_ptr<DroneAnimation> anim);
    // Throws "BoosterFader already registred" for a second one (the same one again is kept).
    void RegisterBoosterFader(std::shared_ptr<BoosterFader> fader);

    // Spends the booster; by default the boosters controller. Tests put their own.
    std::function<bool(Core::State::BoosterName)> SpendBooster;

    // Answered clients whose order is still open, in answer order.
    const std::vector<std::weak_ptr<MapClientView>>& ActiveOrders() const { return _activeOrders; }
    const std::vector<std::shared_ptr<Engine::GameObject>>& CreatedMasks() const { return _createdMasks; }
    bool IsDelivering() const { return delivering; }

    // A tap on a mask; the view must be one of the lifted ones.
    void OnOrderClick(const std::shared_ptr<MapClientView>& view);
    // A tap on the fader beside the masks.
    void Cancel();

private:
    void OnAnswerOnCall(const Events::AnswerOnCall& event);
    void OnOrderAllFoodsDelivered(const Events::OrderAllFoodsDelivered& event);
    void OnOrderEnded(const Events::OrderEnded& event);
    void OnBoosterPreSpend(const Events::Booster_PreSpend& event);
    void RemoveActive(MapClientView* view);
    void DestroyMasks();
    void RestoreReplaced();
    void Release();
    Engine::Routine Apply(std::weak_ptr<MapClientView> target);

    Engine::ICoroutineRunner& runner;
    std::weak_ptr<DroneAnimation> droneAnim;
    std::weak_ptr<BoosterFader> boosterFader;
    Engine::RoutineHandle applingCoro = Engine::InvalidRoutine;
    std::vector<std::weak_ptr<MapClientView>> _activeOrders;
    std::vector<std::weak_ptr<MapClientView>> _replacedOrders;
    std::vector<std::shared_ptr<Engine::GameObject>> _createdMasks;
    bool isApplying = false;
    bool paused = false;
    bool delivering = false;
    bool cancelHooked = false;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
