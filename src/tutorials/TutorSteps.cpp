/*
 * Implements the waits that decide when a tutorial step is over: a click, a delay, food in the
 * bag, a chest button, a booster or a window event. Conditions without an event are polled once
 * per frame. Listeners are tied to the routine's frame, so they are removed both when the step
 * ends and when it is stopped. A missing overlay, courier or chest window is reported by throwing.
 */
#include "tutorials/TutorSteps.h"

#include "engine/ScopeExit.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierBag.h"
#include "meta/BoostersController.h"
#include "tutorials/ITutorialOverlay.h"
#include "ui/AWindow.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <stdexcept>
#include <type_traits>

namespace Quarvel::Tutorials {

namespace {

// The removals run when the waiting frame goes (the step ended or was stopped).
using Engine::ScopeExit;

Game::ICourierBag& FoodCourierBag() {
    auto* couriers = Game::CourierController::Instance();
    // The bag wait calls this every frame, so a courier that disappears midway ends the wait with
    // this exception.
    if (!couriers || !couriers->FoodCourier()) throw std::runtime_error("no food courier on the map");
    return couriers->FoodCourier()->Bag();
}

} // namespace

Engine::Routine TutorStepClickScreen::Execute() {
    auto* overlay = TutorialOverlay::Get();
    if (!overlay) throw std::runtime_error("TutorStepClickScreen - no tutorial screen");
    // The listener is added only after this delay, so earlier clicks do not count.
    if (nonClickableSec > 0) co_await Engine::WaitForSecondsRealtime{nonClickableSec};
    // Looked up again: the overlay may have been replaced while the step waited.
    overlay = TutorialOverlay::Get();
    if (!overlay) throw std::runtime_error("TutorStepClickScreen - no tutorial screen");
    // Shared with the listener, which therefore never refers to a local of the routine.
    auto clicked = std::make_shared<bool>(false);
    ScopeExit removal(overlay->AddClickListener([clicked] { *clicked = true; }));
    ++waitingSteps;
    // Guards the counter: a stopped step must lower it just as a finished one does.
    ScopeExit waiting([] { --waitingSteps; });
    while (!*clicked) co_await Engine::NextFrame{};
}

Engine::Routine TutorStepWaitRealTime::Execute() { co_await Engine::WaitForSecondsRealtime{sec}; }

Engine::Routine TutorStepWaitScaledTime::Execute() { co_await Engine::WaitForSeconds{sec}; }

Engine::Routine TutorStepWaitFoodInBag::Execute() {
    while (FoodCourierBag().CountItems(foodType) < count) co_await Engine::NextFrame{};
}

Engine::Routine TutorStepWaitShowGetBtnChest::Execute() {
    auto* manager = UI::WindowManager::Existing();
    auto window = manager ? manager->CurrentWindow() : nullptr;
    if (!window) throw std::runtime_error("TutorStepWaitShowGetBtnChest - CurrentWindow is null");
    auto chest = std::dynamic_pointer_cast<UI::ChestWindow>(window->LinkedComponent);
    if (!chest) throw std::runtime_error("TutorStepWaitShowGetBtnChest - CurrentWindow is not ChestWindow");
    // Reset, because the same step object can be run again in a restarted tutorial.
    isShown = false;
    auto listener = chest->ShownGetBtn.AddListener([this] { isShown = true; });
    std::weak_ptr<UI::ChestWindow> weak = chest;
    // Locals live in the routine's frame during the wait, so a strong pointer left here would keep
    // the chest window alive.
    chest.reset();
    ScopeExit removal([weak, listener] {
        if (auto alive = weak.lock()) alive->ShownGetBtn.RemoveListener(listener);
    });
    while (!isShown) co_await Engine::NextFrame{};
}

Engine::Routine TutorStepWaitBoosterActivated::Execute() {
    using Core::State::BoosterName;
    auto* boosters = Core::State::BoostersController::Instance();
    // Execute is a plain function that picks a routine: for a booster that is already unlimited,
    // one that ends at once. The lambda captures nothing, so its routine may outlive it.
    if (booster != BoosterName::None && boosters && boosters->IsBoosterUnlimited(booster)) return []() -> Engine::Routine { co_return; }();
    return TutorStepWaitBooster<Events::Booster_Activated>::Execute();
}

template <typename T>
std::function<bool(const T&)> TutorStepWaitWindow<T>::Filter() const {
    return [type = windowType](const T& e) {
        // None accepts every event of this kind, without looking at the window.
        if (type == UI::WindowType::None) return true;
        if (!e.Window || e.Window->Type != type) return false;
        if constexpr (std::is_same_v<T, Events::Window_Show>) {
            auto* manager = UI::WindowManager::Existing();
            // A show event counts only if its window is still the current one when the event
            // arrives.
            return manager && manager->CurrentWindow().get() == e.Window;
        }
        return true;
    };
}

// Filter is defined in this source file, so a step for another event type needs its own line here
// to link.
template class TutorStepWaitWindow<Events::Window_Appear>;
template class TutorStepWaitWindow<Events::Window_Hide>;
template class TutorStepWaitWindow<Events::Window_Show>;

} // namespace Quarvel::Tutorials
