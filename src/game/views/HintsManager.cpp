/*
 * Decides in each Update which hints to show: the finger over a client, the loops on food stations
 * and the one on the garbage station. Events choose the target client and start the finger's
 * delay; the update methods compare what is needed with what is already shown and act only on a
 * change. An active tutorial makes every hint unneeded. On levels that aren't listed the manager
 * disables itself and subscribes to nothing.
 */
#include "game/views/HintsManager.h"

#include "core/config/defs/StationsDefs.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/iso/IsoObject.h"
#include "engine/ui/Image.h"
#include "events/LevelEvents.h"
#include "game/TimeConfig.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierBag.h"
#include "game/level/LevelServices.h"
#include "game/stations/IStation.h"
#include "game/stations/StationsController.h"
#include "game/views/MapAnchor.h"

#include <algorithm>

namespace Quarvel::Game {

void HintFingerView::Awake() { Hide(); }

void HintFingerView::Play(Engine::Iso::IsoObject& target) {
    auto anchor = GetComponent<MapAnchor>();
    if (!anchor) anchor = GetGameObject()->AddComponent<MapAnchor>();
    anchor->target = target.SharedFromThis<Engine::Iso::IsoObject>();
    // The finger is placed before it is activated, so it doesn't appear first at its previous
    // target.
    anchor->Follow();
    GetGameObject()->SetActive(true);
}

void HintFingerView::Hide() { GetGameObject()->SetActive(false); }

bool HintFingerView::IsShown() const { return GetGameObject()->ActiveSelf(); }

bool HintsManager::HasAllKinds(const std::vector<FoodType>& expected, const std::function<bool(FoodType)>& inBag) {
    // Compares kinds and not amounts: an order with the same food twice passes with one of it in
    // the bag. An empty order passes too.
    return std::all_of(expected.begin(), expected.end(), [&](FoodType food) { return inBag(food); });
}

void HintsManager::Start() {
    const auto& progress = LevelServices::Current().Progress;
    // Without a progress service the level counts as -1, which leaves the hints off unless -1 is
    // listed.
    const int level = progress ? progress->GetCurrentLevelIndex() : -1;
    if (std::find(activeOnLevels.begin(), activeOnLevels.end(), level) == activeOnLevels.end()) {
        SetEnabled(false);
        return;
    }
    subscriptions.Add(this, &HintsManager::OnStartCall);
    subscriptions.Add(this, &HintsManager::OnAnswerOnCall);
    subscriptions.Add(this, &HintsManager::OnOrderDishes);
    subscriptions.Add(this, &HintsManager::OnOrderReview);
    subscriptions.Add(this, &HintsManager::OnAllFoodsDelivered);
    subscriptions.Add(this, &HintsManager::OnDishesCollected);
    subscriptions.Add(this, &HintsManager::OnOrderEnded);
}

void HintsManager::OnDestroy() { subscriptions.Clear(); }

void HintsManager::StopFinger() {
    if (finger) finger->Hide();
    fingerPosition.reset();
    // With no delay set, UpdateFinger can't show the finger until Target sets a new one. The
    // target client is kept, so station hints for it can go on.
    fingerDelay.reset();
}

void HintsManager::Target(const Events::ClientEvent& event) {
    StopFinger();
    // The finger is already stopped here, so an event without a living client still takes it away,
    // while the earlier target stays.
    if (!event.Client || event.Client->IsDestroyed()) return;
    targetClient = event.Client->SharedFromThis<MapClientView>();
    const auto& callCenter = LevelServices::Current().CallCenter;
    // Half of the fast call time, whichever event came: a fast time of 6 seconds gives a delay of
    // 3. Without a call centre the delay is 0.
    fingerDelay = 0.5F * (callCenter ? callCenter->GetCallTimeConfig().fast : 0.0F);
}

void HintsManager::OnStartCall(const Events::StartCall& event) { Target(event); }
void HintsManager::OnAnswerOnCall(const Events::AnswerOnCall& event) { Target(event); }
void HintsManager::OnOrderDishes(const Events::OrderDishes& event) { Target(event); }
void HintsManager::OnOrderReview(const Events::OrderReview& event) { Target(event); }
void HintsManager::OnAllFoodsDelivered(const Events::OrderAllFoodsDelivered&) { StopFinger(); }
void HintsManager::OnDishesCollected(const Events::OrderDishesCollected&) { StopFinger(); }
void HintsManager::OnOrderEnded(const Events::OrderEnded&) { StopFinger(); }

namespace {

ICourierBag* Bag() {
    auto* couriers = CourierController::Instance();
    auto* courier = couriers ? couriers->FoodCourier() : nullptr;
    return courier ? &courier->Bag() : nullptr;
}

} // namespace

void HintsManager::Update() {
    const auto& tutorials = LevelServices::Current().Tutorials;
    const bool tutorial = tutorials && tutorials->IsTutorialActive();
    UpdateFinger(tutorial);
    UpdateStations(tutorial);
    // Comes after the stations, because the garbage hint waits until no food station hint is
    // active and reads the set they have just updated.
    UpdateGarbage(tutorial);
}

void HintsManager::UpdateFinger(bool tutorial) {
    // The delay also runs on during a tutorial, so the finger may appear as soon as the tutorial
    // ends.
    if (fingerDelay) *fingerDelay -= Engine::Time::DeltaTime();
    auto target = targetClient.lock();
    bool needed = false;
    if (target && !target->IsDestroyed() && !tutorial && fingerDelay && *fingerDelay <= 0.0F) {
        const auto* client = target->Client().get();
        // A view with no client, or with one that can't receive foods now, needs the finger as
        // soon as the delay is over. A client that can receive them needs it only when the bag
        // holds every kind ordered and the courier has no task to bring them.
        if (!client || !client->CanReceiveFoods()) {
            needed = true;
        } else if (auto* bag = Bag()) {
            auto* couriers = CourierController::Instance();
            needed = HasAllKinds(client->Order(), [bag](FoodType food) { return bag->HasItem(food); }) &&
                     !(couriers && couriers->HasBringFoodTask(*client));
        }
    }
    // The stored position also marks the finger as shown, so Play runs once per showing. A target
    // without an iso object leaves it empty, and the next frame tries again.
    if (needed && !fingerPosition) {
        if (auto* iso = Engine::Iso::IsoObject::Of(target->GetGameObject())) {
            fingerPosition = iso->Position();
            if (finger) finger->Play(*iso);
        }
    } else if (!needed && fingerPosition) {
        fingerPosition.reset();
        if (finger) finger->Hide();
    }
}

void HintsManager::UpdateStations(bool tutorial) {
    auto* stations = StationsController::Instance();
    if (!stations) return;
    auto target = targetClient.lock();
    const MapClient* client = target && !target->IsDestroyed() ? target->Client().get() : nullptr;
    auto* bag = Bag();
    auto* couriers = CourierController::Instance();
    for (auto* station : stations->FoodStations()) {
        if (!station) continue;
        const FoodType food = station->Info().FoodType;
        const auto& order = client ? client->Order() : std::vector<FoodType>{};
        // A station is hinted while its food is ordered, missing from the bag, not yet being
        // collected, and there is room for it. If two foods are ordered and the first is in the
        // bag, only the second one's station qualifies; a full bag rules out both.
        const bool needed = !tutorial && client && client->CanReceiveFoods() && std::find(order.begin(), order.end(), food) != order.end() && bag &&
                            bag->HasEmptySlot() && !bag->HasItem(food) && !(couriers && couriers->HasCollectFoodTask(food));
        // The set remembers which hints run, so a loop is started and hidden on a change and not
        // in every frame.
        const bool active = activeStationHints.contains(food);
        if (needed && !active) {
            station->ShowHintLoop();
            activeStationHints.insert(food);
        } else if (!needed && active) {
            activeStationHints.erase(food);
            station->HideHint();
        }
    }
}

void HintsManager::UpdateGarbage(bool tutorial) {
    auto* stations = StationsController::Instance();
    auto* garbage = stations ? stations->GarbageStation() : nullptr;
    if (!garbage) return;
    auto* couriers = CourierController::Instance();
    // The hint needs garbage left to recycle, a station that is ready, and no task of the courier
    // to bring it there already.
    const bool needed = !tutorial && activeStationHints.empty() && garbage->Status() == StationStatus::READY && stations->HasNonRecycledGarbage() &&
                        !(couriers && couriers->HasBringRecycleTask(*garbage));
    if (needed && !isShowingGarbageHint) {
        garbage->ShowHintLoop();
        isShowingGarbageHint = true;
    } else if (!needed && isShowingGarbageHint) {
        garbage->HideHint();
        isShowingGarbageHint = false;
    }
}

} // namespace Quarvel::Game
