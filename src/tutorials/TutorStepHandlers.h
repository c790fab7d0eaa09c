#pragma once

#include "engine/Component.h"
#include "game/FoodType.h"
#include "game/TimerType.h"
#include "meta/BoosterName.h"
#include "meta/upgrades/UpgradeType.h"
#include "tutorials/TutorId.h"
#include "tutorials/TutorialHandlers.h"

#include <string>

namespace Quarvel::Game {
class IFoodStation;
}

namespace Quarvel::Tutorials {

// A handler that runs one action before its step waits and/or after the wait ended (with both
// flags twice, with neither never).
class APhaseStepHandler : public Engine::Component, public IStartStepHandler, public ICompleteStepHandler {
public:
    bool beforeStepStart = true;
    bool afterStepComplete = false;

    void BeforeStepStart() override {
        if (beforeStepStart) Act();
    }
    void AfterStepComplete() override {
        if (afterStepComplete) Act();
    }

protected:
    virtual void Act() = 0;
    // "<Class> (<object>)", for messages.
    std::string Describe(const char* handler) const;
};

// The booster becomes a free one-use gift.
class TutorAddFreeBooster final : public APhaseStepHandler {
public:
    Core::State::BoosterName booster = Core::State::BoosterName::None;

protected:
    void Act() override;
};

// Sends the motorbike courier to the station of the food.
class TutorAddTaskGoToFoodStation final : public APhaseStepHandler {
public:
    Game::FoodType foodType = Game::FoodType::NONE;

protected:
    void Act() override;
};

// Every running patience timer goes to the band and runs the offset.
class TutorForceSetTimerType final : public APhaseStepHandler {
public:
    Game::TimerType timerType = Game::TimerType::SLOW;
    float offsetSec = 0;

protected:
    void Act() override;
};

// The motorbike courier drives back to where it started the level.
class TutorMoveMotoToInitialPos final : public APhaseStepHandler {
protected:
    void Act() override;
};

class TutorShowFoodStationHintOnce final : public APhaseStepHandler {
public:
    Game::FoodType foodType = Game::FoodType::NONE;

protected:
    void Act() override;
};

// The station's looping hint while the step waits.
class TutorShowFoodStationHintLoop final : public Engine::Component, public IStartStepHandler, public ICompleteStepHandler {
public:
    Game::FoodType foodType = Game::FoodType::NONE;
    void BeforeStepStart() override;
    void AfterStepComplete() override;

private:
    Game::IFoodStation* station = nullptr;
};

// The game stands still (time scale 0) while the step waits.
class TutorPauseWhileStep final : public Engine::Component, public IStartStepHandler, public ICompleteStepHandler {
public:
    void BeforeStepStart() override;
    void AfterStepComplete() override;

protected:
    void OnDestroy() override;

private:
    bool paused = false;
};

// Steps of the first-steps funnel; an empty id sends nothing.
class TutorStepAnalytics final : public Engine::Component, public IStartStepHandler, public ICompleteStepHandler {
public:
    std::string startId;
    std::string completeId;
    void BeforeStepStart() override;
    void AfterStepComplete() override;
};

// Tops the balance up to the price of the upgrade's next tier (source "сompensation"); again on
// every run, a restarted tutorial included.
class TutorEnsureBalanceToBuyUpgrade final : public Engine::Component, public IStartStepHandler {
public:
    Meta::UpgradeType upgradeType{};
    void BeforeStepStart() override;
};

// The motorbike courier's bag holds one item of the food (slot 0 is emptied when it is full).
class TutorEnsureHasInBag final : public Engine::Component, public IStartStepHandler {
public:
    Game::FoodType foodType = Game::FoodType::NONE;
    void BeforeStepStart() override;
};

// The running tutorial is saved as completed here and goes on.
class TutorForceMarkCompleted final : public Engine::Component, public IStartStepHandler {
public:
    TutorId tutorId = TutorId::Invalid;
    void BeforeStepStart() override;
};

// Opens the journal on the upgrade after the step; not after a forced stop, which comes with a
// level start or the scene's end, where a journal would open over the level.
class TutorForceOpenJournal final : public Engine::Component, public ICompleteStepHandler {
public:
    Meta::UpgradeType journalTab{};
    void AfterStepComplete() override;
};

// Finishing a delivery for crystals is free while the tutorial runs.
class TutorSetFreePayoff final : public Engine::Component, public ITutorialStartHandler, public ITutorialCompleteHandler {
public:
    void BeforeTutorialStart() override;
    void AfterTutorialComplete() override;

protected:
    void OnDestroy() override;

private:
    bool wasSet = false;
};

} // namespace Quarvel::Tutorials
