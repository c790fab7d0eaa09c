/*
 * Joins the food courier's scene object to the courier controller, the navigation agent and the
 * visuals. Awake finds the components, Start readies the bag and registers the courier, and
 * OnDestroy undoes the agent listener and the registration. In between, tasks report their outcome
 * here, and it is passed on to the visuals, the bag and the station hints. Absent visuals or an
 * absent stations controller are skipped, while Info throws without a courier controller.
 */
#include "game/couriers/FoodCourier.h"

#include "core/utils/Exceptions.h"
#include "engine/GameObject.h"
#include "game/couriers/CourierController.h"
#include "game/nav/IsoNavAgent.h"
#include "game/nav/IsoViewByDirection.h"
#include "game/stations/StationsController.h"

namespace Quarvel::Game {

namespace {
Engine::Routine Nothing() { co_return; }
} // namespace

void FoodCourier::Awake() {
    navAgent = GetComponent<IsoNavAgent>();
    viewByDirection = GetComponent<IsoViewByDirection>();
    if (navAgent) navAgent->DestinationChanged().Add({this, &FoodCourier::OnDestinationChanged});
}

void FoodCourier::Start() {
    if (auto* controller = CourierController::Instance()) {
        // The bag is started before the controller learns of the courier, so trips queued from
        // then on meet a bag that has its slots.
        bag->Start(controller->Info().FoodCourier.BagSlots);
        controller->RegisterFoodCourier(this);
    }
}

void FoodCourier::OnDestroy() {
    if (navAgent) navAgent->DestinationChanged().Remove({this, &FoodCourier::OnDestinationChanged});
    // The dynamic_cast to void yields the address of the complete object, the same from whichever
    // base it starts; a plain conversion would yield the address of the IFoodCourier part.
    if (auto* controller = CourierController::Instance()) controller->UnregisterCourier(dynamic_cast<const void*>(static_cast<IFoodCourier*>(this)));
}

void FoodCourier::OnDestinationChanged() {
    if (auto* controller = CourierController::Instance()) navAgent->SetSpeed(controller->GetFoodCourierCurSpeed());
}

INavAgent& FoodCourier::NavAgent() {
    // Looks the agent up here as well, for a call that comes before Awake has found it.
    if (!navAgent) navAgent = GetComponent<IsoNavAgent>();
    if (!navAgent) throw Core::Utils::InvalidOperationException("FoodCourier: no IsoNavAgent on " + DisplayName());
    return *navAgent;
}

void FoodCourier::SetForcedDirection(std::optional<float> angle) {
    if (viewByDirection) viewByDirection->SetForcedDirection(angle);
}

std::string FoodCourier::DisplayName() const {
    const auto* go = GetGameObject();
    return go ? go->Name() : Name();
}

const Core::Defs::FoodCourierInfo& FoodCourier::Info() const {
    auto* controller = CourierController::Instance();
    if (!controller) throw Core::Utils::InvalidOperationException("FoodCourier: no courier controller");
    return controller->Info().FoodCourier;
}

void FoodCourier::OnLevelWin() {
    if (visuals) visuals->PlayHappy(0.5f);
}

void FoodCourier::OnFailBring() {
    if (visuals) visuals->PlayFail();
}

void FoodCourier::OnFailBring(FoodType food) {
    OnFailBring();
    if (visuals) visuals->ShowThinkBubble(food, Info().BringPenaltySec);
    if (auto* stations = StationsController::Instance()) stations->ShowHintOnce(food);
}

void FoodCourier::OnFailCollect() {
    if (visuals) visuals->PlayFail();
}

void FoodCourier::OnFailCollect(FoodType food) {
    OnFailCollect();
    if (visuals) visuals->ShowThinkBubble(food, Info().CollectPenaltySec);
    // CollectFoodTask passes NONE for a full bag: there is no food to hint at, so the bag shows
    // the failure.
    if (food == FoodType::NONE) {
        bag->ShowFailFxAll();
    } else if (auto* stations = StationsController::Instance()) {
        stations->ShowHintOnce(food);
    }
}

float FoodCourier::OnCollectFood(FoodType food) {
    auto* stations = StationsController::Instance();
    // Without a stations controller the time is 0, and a collecting task ends on its next
    // countdown.
    const float duration = stations ? stations->GetCurrentPackingTimeForFood(food) : 0.0f;
    if (visuals) visuals->PlayPacking(food, duration);
    return duration;
}

Engine::Routine FoodCourier::AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) {
    return visuals ? visuals->AnimateUpgrade(attribute, oldValue, newValue) : Nothing();
}

} // namespace Quarvel::Game
