/*
 * Runs one drone application from pre-spend to Booster_PostSpend. Order events keep _activeOrders;
 * a pre-spend pauses the game, lifts those clients and gives them masks. A mask tap spends the
 * booster and starts Apply, while a fader tap goes to Cancel. The flags isApplying, delivering,
 * paused and cancelHooked tell which stage is reached and what must be undone, and Release reads
 * them to stop at any point. Drone, fader and clients are held weakly, so each use locks them
 * again.
 */
#include "game/boosters/DroneController.h"

#include "core/PauseController.h"
#include "core/utils/EnumTraits.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "game/boosters/BoosterFader.h"
#include "game/boosters/DroneAnimation.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/nav/SortingLayerChanger.h"
#include "meta/BoostersController.h"

#include <algorithm>

namespace Quarvel::Game {

using Core::State::BoosterName;
using Ostrel::Events::EventManager;

namespace {

std::shared_ptr<MapClientView> ViewOf(MapClientView* view) {
    // Events carry raw pointers; a null or destroyed view becomes null here, and callers need only
    // that one check.
    if (!view || view->IsDestroyed()) return nullptr;
    return view->SharedFromThis<MapClientView>();
}

// The sorting-layer handlers below a client, lifted above the fader or put back.
void LiftClient(MapClientView& view, bool lift) {
    auto* object = view.GetGameObject();
    if (!object) return;
    for (const auto& handler : object->GetComponentsInChildren<SortingLayerEventHandler>(true)) {
        if (lift) handler->OnPrespentStart();
        else handler->OnPrespentEnd();
    }
}

bool SpendWithBoostersController(BoosterName booster) {
    auto* boosters = Core::State::BoostersController::Instance();
    // With no boosters controller the spend fails, which makes OnOrderClick cancel.
    return boosters != nullptr && boosters->TrySpendBooster(booster);
}

} // namespace

DroneController::DroneController(Engine::ICoroutineRunner& coroutineRunner) : SpendBooster(SpendWithBoostersController), runner(coroutineRunner) {}

DroneController::~DroneController() { Release(); }

void DroneController::Init() {
    // The drone and the fader may have started before the controller was made.
    if (Engine::Application::Exists()) {
        auto& scenes = Engine::Application::Instance().Scenes();
        // One that has already registered itself is kept; the search only fills an empty place.
        if (droneAnim.expired()) droneAnim = scenes.FindObjectOfType<DroneAnimation>(true);
        if (boosterFader.expired()) boosterFader = scenes.FindObjectOfType<BoosterFader>(true);
    }
    // Cleared first so that a second Init does not handle each event twice.
    subscriptions.Clear();
    subscriptions.Add(this, &DroneController::OnAnswerOnCall);
    subscriptions.Add(this, &DroneController::OnOrderAllFoodsDelivered);
    subscriptions.Add(this, &DroneController::OnOrderEnded);
    subscriptions.Add(this, &DroneController::OnBoosterPreSpend);
}

void DroneController::Reset() {
    subscriptions.Clear();
    // Must come before the two weak pointers are reset, because Release reaches the fader and the
    // drone through them.
    Release();
    _activeOrders.clear();
    droneAnim.reset();
    boosterFader.reset();
    AController::Reset();
}

// A reset may come while the player picks a client or while the drone flies: nothing it held
// may outlive the scene, least of all the pause.
void DroneController::Release() {
    // The routine is stopped before anything is let go; resumed later, Apply would put food and
    // fire Booster_PostSpend for an application that has ended.
    if (delivering) {
        delivering = false;
        const auto handle = std::exchange(applingCoro, Engine::InvalidRoutine);
        if (handle != Engine::InvalidRoutine) runner.StopCoroutine(handle);
    }
    DestroyMasks();
    RestoreReplaced();
    if (auto fader = boosterFader.lock(); fader && cancelHooked) fader->Click.Remove({this, &DroneController::Cancel});
    cancelHooked = false;
    if (auto fader = boosterFader.lock(); fader && isApplying) fader->Hide();
    if (auto anim = droneAnim.lock(); anim && isApplying) anim->Stop();
    // The flag is cleared and the pause given back together, here as in Cancel and Apply, so one
    // PauseBy is answered by one UnpauseBy whichever of them comes first.
    if (paused) {
        paused = false;
        if (auto* pause = Core::PauseController::Instance()) pause->UnpauseBy(this);
    }
    // Cleared last, because the fader and drone steps above act only while an application is under
    // way.
    isApplying = false;
}

void DroneController::RegisterDroneAnimation(std::shared_ptr<DroneAnimation> anim) {
    // A drone that has expired or been destroyed does not count, so the one of a new scene can
    // take its place.
    if (auto current = droneAnim.lock(); current && current != anim && !current->IsDestroyed())
        throw std::runtime_error("DroneAnimation already registred");
    droneAnim = std::move(anim);
}

void DroneController::RegisterBoosterFader(std::shared_ptr<BoosterFader> fader) {
    if (auto current = boosterFader.lock(); current && current != fader && !current->IsDestroyed())
        throw std::runtime_error("BoosterFader already registred");
    boosterFader = std::move(fader);
}

void DroneController::OnAnswerOnCall(const Events::AnswerOnCall& event) {
    auto view = ViewOf(event.Client);
    if (!view) return;
    // A client who answers again moves to the end of the list and does not stand in it twice.
    RemoveActive(view.get());
    _activeOrders.push_back(view);
}

void DroneController::OnOrderAllFoodsDelivered(const Events::OrderAllFoodsDelivered& event) { RemoveActive(event.Client); }

void DroneController::OnOrderEnded(const Events::OrderEnded& event) { RemoveActive(event.Client); }

void DroneController::RemoveActive(MapClientView* view) {
    std::erase_if(_activeOrders, [view](const std::weak_ptr<MapClientView>& entry) {
        const auto locked = entry.lock();
        // Each call also drops entries that have expired or been destroyed, so a null view only
        // tidies the list.
        return !locked || locked.get() == view || locked->IsDestroyed();
    });
}

void DroneController::OnBoosterPreSpend(const Events::Booster_PreSpend& event) {
    if (event.BoosterName != BoosterName::Drone) return;
    // A second pre-spend while one application runs would stack masks and pauses.
    if (isApplying) {
        Engine::Log::Warning("DroneController.OnBoosterPreSpend() the drone is already being applied");
        return;
    }
    auto fader = boosterFader.lock();
    isApplying = true;
    if (auto* pause = Core::PauseController::Instance()) {
        pause->PauseBy(this);
        paused = true;
    }
    for (const auto& entry : _activeOrders) {
        auto view = entry.lock();
        if (!view || view->IsDestroyed()) continue;
        LiftClient(*view, true);
        // Recorded right after the lift and before the mask is tried, so RestoreReplaced puts the
        // client back even if no mask is made. Without a fader the clients are lifted but get no
        // masks.
        _replacedOrders.push_back(view);
        if (!fader) continue;
        auto mask = fader->CreateMask();
        if (!mask) continue;
        if (auto* iso = Engine::Iso::IsoObject::Of(view->GetGameObject())) {
            // With no screen centre the mask stays where CreateMask left it.
            if (const auto screen = iso->ScreenCenter()) Engine::UI::RectTransform::Of(*mask)->SetPosition({screen->x, screen->y, 0.0F});
        }
        auto button = mask->GetComponent<Engine::UI::Button>();
        if (!button) button = mask->AddComponent<Engine::UI::Button>();
        // The listener holds the client weakly: a mask does not keep it alive, and a tap for one
        // that has gone does nothing.
        std::weak_ptr<MapClientView> weakView = view;
        button->OnClick.AddListener([this, weakView] {
            if (auto target = weakView.lock()) OnOrderClick(target);
        });
        _createdMasks.push_back(mask);
    }
    if (auto anim = droneAnim.lock()) anim->StartPrepareAnim();
    if (fader) {
        fader->Click.Add({this, &DroneController::Cancel});
        // Remembers that Cancel is on Click, so that Release takes it off only if it was added.
        cancelHooked = true;
        fader->Show();
    }
}

void DroneController::Cancel() {
    // Only a choice can be cancelled; a tap during the flight changes nothing.
    if (!isApplying || delivering) return;
    isApplying = false;
    // Fired on a cancel too, and also when the spend failed, so Booster_PostSpend means that the
    // application ended and not that a drone was used.
    EventManager::Fire(Events::Booster_PostSpend(BoosterName::Drone));
    if (paused) {
        paused = false;
        if (auto* pause = Core::PauseController::Instance()) pause->UnpauseBy(this);
    }
    RestoreReplaced();
    DestroyMasks();
    if (auto anim = droneAnim.lock()) anim->StopPrepareAnim();
    if (auto fader = boosterFader.lock()) {
        fader->Click.Remove({this, &DroneController::Cancel});
        fader->Hide();
    }
    cancelHooked = false;
}

void DroneController::OnOrderClick(const std::shared_ptr<MapClientView>& view) {
    // The first tap on a mask starts the one delivery; later taps (the same mask twice, or a
    // second mask) would spend a second drone.
    if (!isApplying || delivering || !view) return;
    // An empty SpendBooster counts as a failed spend. The spend comes before delivering is set,
    // because Cancel does nothing during a delivery.
    if (!SpendBooster || !SpendBooster(BoosterName::Drone)) {
        Engine::Log::Error("Falied to spend booster {0}", Core::Utils::EnumTraits<BoosterName>::ToString(BoosterName::Drone));
        Cancel();
        return;
    }
    // A routine that ends inside StartCoroutine has cleared delivering by its return.
    delivering = true;
    const auto handle = runner.StartCoroutine(Apply(view));
    // The handle of a routine that has already ended must not replace the InvalidRoutine Apply
    // left behind. This can happen when there is no drone, as Apply then has nothing to wait for.
    applingCoro = delivering ? handle : Engine::InvalidRoutine;
}

Engine::Routine DroneController::Apply(std::weak_ptr<MapClientView> target) {
    // The masks and the cancel hook go before the flight, so the choice is closed while the drone
    // is under way.
    DestroyMasks();
    if (auto fader = boosterFader.lock()) fader->Click.Remove({this, &DroneController::Cancel});
    cancelHooked = false;
    // Read once before the flight, which does not follow a client who moves. It stays at the
    // origin if the client has gone or has no iso object.
    Engine::Vector3 destination{};
    if (auto view = target.lock()) {
        if (auto* iso = Engine::Iso::IsoObject::Of(view->GetGameObject())) destination = iso->Position();
    }
    if (auto anim = droneAnim.lock()) {
        auto delivery = anim->AnimateDelivery(destination);
        co_await std::move(delivery);
    }
    // The pause ends once the box is unloaded, before the food is put and the drone returns. If a
    // reset gave it back already, paused is false.
    if (paused) {
        paused = false;
        if (auto* pause = Core::PauseController::Instance()) pause->UnpauseBy(this);
    }
    RestoreReplaced();
    if (auto fader = boosterFader.lock()) fader->Hide();
    // The client may have gone during the flight, so it is looked up again; then no food is put
    // and the drone stays spent.
    if (auto view = target.lock(); view && !view->IsDestroyed() && view->Client()) view->Client()->PutAllExpectedFoods();
    if (auto anim = droneAnim.lock()) {
        auto back = anim->AnimateReturn();
        co_await std::move(back);
    }
    // Still inside the application: a pre-spend raised by a handler of this event is refused,
    // because isApplying is cleared only afterwards.
    EventManager::Fire(Events::Booster_PostSpend(BoosterName::Drone));
    isApplying = false;
    delivering = false;
    applingCoro = Engine::InvalidRoutine;
}

void DroneController::DestroyMasks() {
    for (const auto& mask : _createdMasks) {
        // A mask may have been destroyed elsewhere, for example with its scene, while this list
        // still holds it.
        if (mask && !mask->IsDestroyed()) Engine::Object::Destroy(mask.get());
    }
    _createdMasks.clear();
}

void DroneController::RestoreReplaced() {
    for (const auto& entry : _replacedOrders) {
        if (auto view = entry.lock(); view && !view->IsDestroyed()) LiftClient(*view, false);
    }
    _replacedOrders.clear();
}

} // namespace Quarvel::Game
