#pragma once

#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "events/WindowEvents.h"
#include "game/FoodType.h"
#include "meta/BoosterName.h"
#include "tutorials/ATutorialStep.h"
#include "ui/WindowType.h"

#include <functional>
#include <string>

namespace Quarvel::Tutorials {

// A tap on the overlay; taps during the first nonClickableSec seconds of real time do not count.
class TutorStepClickScreen final : public ATutorialStep {
public:
    float nonClickableSec = 0;
    Engine::Routine Execute() override;

    // Whether a step listens for the overlay's tap now (its unclickable time is over); what a
    // player or a bot that plays headless asks before tapping the overlay.
    static bool IsWaitingForClick() { return waitingSteps > 0; }

private:
    static inline int waitingSteps = 0;
};

class TutorStepWaitRealTime final : public ATutorialStep {
public:
    float sec = 0;
    Engine::Routine Execute() override;
};

// Scaled game time: it stands still while the game is paused.
class TutorStepWaitScaledTime final : public ATutorialStep {
public:
    float sec = 0;
    Engine::Routine Execute() override;
};

// Until the food courier's bag holds `count` of the food (NONE counts empty slots).
class TutorStepWaitFoodInBag final : public ATutorialStep {
public:
    Game::FoodType foodType = Game::FoodType::NONE;
    int count = 1;
    Engine::Routine Execute() override;
};

// Until the chest window on top shows its Get button.
class TutorStepWaitShowGetBtnChest final : public ATutorialStep {
public:
    Engine::Routine Execute() override;

private:
    bool isShown = false;
};

// One game event, optionally filtered; the step ends one frame after it. Its subscription goes
// with the wait, so a stopped step leaves no listener behind.
template <typename T>
class TutorStepWaitEvent : public ATutorialStep {
public:
    Engine::Routine Execute() override { return Wait(Ostrel::Events::EventManager::WaitFor<T>(Filter())); }

protected:
    virtual std::function<bool(const T&)> Filter() const { return {}; }
    static Engine::Routine Wait(std::unique_ptr<Engine::IEnumerator> wait) { co_await std::move(wait); }
};

template <typename T>
class TutorStepWaitBooster : public TutorStepWaitEvent<T> {
public:
    Core::State::BoosterName booster = Core::State::BoosterName::None;

protected:
    std::function<bool(const T&)> Filter() const override {
        return [booster = booster](const T& e) { return booster == Core::State::BoosterName::None || e.BoosterName == booster; };
    }
};

template <typename T>
class TutorStepWaitUpgrade : public TutorStepWaitEvent<T> {
public:
    std::string upgrageName;

protected:
    std::function<bool(const T&)> Filter() const override {
        return [name = upgrageName](const T& e) { return name.empty() || e.Name == name; };
    }
};

template <typename T>
class TutorStepWaitWindow : public TutorStepWaitEvent<T> {
public:
    UI::WindowType windowType = UI::WindowType::None;

protected:
    std::function<bool(const T&)> Filter() const override;
};

// An unlimited booster is active without any event: the step ends at once.
class TutorStepWaitBoosterActivated final : public TutorStepWaitBooster<Events::Booster_Activated> {
public:
    Engine::Routine Execute() override;
};
class TutorStepWaitBoosterPreSpend final : public TutorStepWaitBooster<Events::Booster_PreSpend> {};
class TutorStepWaitBoosterSpent final : public TutorStepWaitBooster<Events::Booster_Spent> {};

class TutorStepWaitUpgradeDelivered final : public TutorStepWaitUpgrade<Events::Upgrades_UpgradeDelivered> {};
class TutorStepWaitUpgradeDeliveryLaunched final : public TutorStepWaitUpgrade<Events::Upgrades_DeliveryLaunched> {};
class TutorStepWaitUpgradeTierChange final : public TutorStepWaitUpgrade<Events::Upgrades_UpgradeTierChange> {};

class TutorStepWaitWindowAppear final : public TutorStepWaitWindow<Events::Window_Appear> {};
class TutorStepWaitWindowHide final : public TutorStepWaitWindow<Events::Window_Hide> {};
// Only while that window is the top of the stack.
class TutorStepWaitWindowShown final : public TutorStepWaitWindow<Events::Window_Show> {};

class TutorStepWaitCourierTask final : public TutorStepWaitEvent<Events::CourierTasksChange> {};
class TutorStepWaitStartCall final : public TutorStepWaitEvent<Events::StartCall> {};
class TutorStepWaitEndCall final : public TutorStepWaitEvent<Events::EndCall> {};
class TutorStepWaitLevelWillStart final : public TutorStepWaitEvent<Events::Level_WillStart> {};
class TutorStepWaitOrderClick final : public TutorStepWaitEvent<Events::OrderClick> {};
class TutorStepWaitOrderDelivered final : public TutorStepWaitEvent<Events::OrderAllFoodsDelivered> {};
class TutorStepWaitOrderDishes final : public TutorStepWaitEvent<Events::OrderDishes> {};
class TutorStepWaitOrderDishesCollected final : public TutorStepWaitEvent<Events::OrderDishesCollected> {};
class TutorStepWaitOrderEnded final : public TutorStepWaitEvent<Events::OrderEnded> {};
class TutorStepWaitOrderReview final : public TutorStepWaitEvent<Events::OrderReview> {};

} // namespace Quarvel::Tutorials
