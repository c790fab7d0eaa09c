/*
 * Carries out the side effects of tutorial steps: granting boosters, steering the courier, pausing
 * the game, topping up the balance or filling the bag. Handlers look their controllers up through
 * static accessors when they run, and a missing one leads to a log entry or to nothing, not to an
 * exception. Those that switch on something lasting remember it, so that the matching call, or in
 * two cases OnDestroy, can switch it off again.
 */
#include "tutorials/TutorStepHandlers.h"

#include "core/PauseController.h"
#include "core/utils/TimeDelta.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/clients/CustomerOrderController.h"
#include "game/couriers/BagItem.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierBag.h"
#include "game/nav/INavAgent.h"
#include "game/stations/IStation.h"
#include "game/stations/StationsController.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/BalanceController.h"
#include "meta/BoostersController.h"
#include "meta/PriceInfo.h"
#include "meta/upgrades/UpgradesController.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "tutorials/TutorialExecutor.h"
#include "tutorials/TutorialsController.h"
#include "ui/WindowManager.h"
#include "ui/windows/JournalWindow.h"

#include <algorithm>

namespace Quarvel::Tutorials {

namespace {

template <typename E>
std::string NameOf(E value) {
    return Core::Utils::EnumTraits<E>::ToString(value);
}

// A free function, so handlers that do not derive from APhaseStepHandler can use it too. Without
// an object the parentheses stay empty.
std::string Describe(const Engine::Component& handler, const char* name) {
    return std::string(name) + " (" + (handler.GetGameObject() ? handler.GetGameObject()->Name() : std::string()) + ")";
}

// Null both without a controller and without a courier, so callers have one pointer to check.
Game::IFoodCourier* FoodCourier() {
    auto* couriers = Game::CourierController::Instance();
    return couriers ? couriers->FoodCourier() : nullptr;
}

Game::IFoodStation* FindStation(Game::FoodType food) {
    auto* stations = Game::StationsController::Instance();
    return stations ? stations->FindStation(food) : nullptr;
}

} // namespace

// The qualification is needed: inside the class the member hides the free function of the same
// name.
std::string APhaseStepHandler::Describe(const char* handler) const { return Tutorials::Describe(*this, handler); }

void TutorAddFreeBooster::Act() {
    if (auto* boosters = Core::State::BoostersController::Instance()) {
        boosters->AddFreeBooster(booster);
    } else {
        Engine::Log::Error("{0} no boosters controller for {1}", Describe("TutorAddFreeBooster"), NameOf(booster));
    }
}

void TutorAddTaskGoToFoodStation::Act() {
    auto* station = FindStation(foodType);
    auto* couriers = Game::CourierController::Instance();
    bool added = false;
    if (station && couriers && couriers->FoodCourier()) added = couriers->TryAddCollectFoodTask(*station);
    // One message covers a missing station, a missing courier and a refused task; an empty last
    // argument means the station was not found.
    if (!added) {
        Engine::Log::Error("{0} TryAddCollectFoodTask {1} for {2}", Describe("TutorAddTaskGoToFoodStation"), NameOf(foodType),
                           station ? NameOf(station->Info().FoodType) + " station" : std::string());
    }
}

void TutorForceSetTimerType::Act() {
    if (auto* timers = Game::CustomerOrderController::Instance())
        timers->ForceSetAllTimerTypes(timerType, Ostrel::State::Common::TimeDelta::FromSec(offsetSec));
}

void TutorMoveMotoToInitialPos::Act() {
    auto* moto = FoodCourier();
    if (!moto) {
        Engine::Log::Error("{0} failed to set destination: no motorbike courier", Describe("TutorMoveMotoToInitialPos"));
        return;
    }
    // The start position supplies x and y only; the destination is set on the plane z = 0.
    const auto point = moto->NavAgent().InitialPos();
    if (!moto->NavAgent().TrySetDestination(Engine::Vector3{point.x, point.y, 0})) {
        Engine::Log::Error("{0} failed to set destination ({1}, {2}) for {3}", Describe("TutorMoveMotoToInitialPos"), point.x, point.y,
                           moto->DisplayName());
    }
}

void TutorShowFoodStationHintOnce::Act() {
    if (auto* stations = Game::StationsController::Instance()) stations->ShowHintOnce(foodType);
}

void TutorShowFoodStationHintLoop::BeforeStepStart() {
    // Kept so that the hint is hidden on the same station that showed it; null when none was found
    // on this run.
    station = FindStation(foodType);
    if (station) station->ShowHintLoop();
}

void TutorShowFoodStationHintLoop::AfterStepComplete() {
    // The station may have gone with its scene; only a registered one is asked.
    if (station && FindStation(foodType) == station) station->HideHint();
}

void TutorPauseWhileStep::BeforeStepStart() {
    if (auto* pause = Core::PauseController::Instance()) {
        // The handler itself is the key of the pause, so UnpauseBy must be given the same pointer.
        pause->PauseBy(this);
        paused = true;
    }
}

void TutorPauseWhileStep::AfterStepComplete() {
    // Cleared so that OnDestroy does not release the pause a second time.
    paused = false;
    if (auto* pause = Core::PauseController::Instance()) pause->UnpauseBy(this);
}

void TutorPauseWhileStep::OnDestroy() {
    // An object destroyed in the middle of its step gets no normal completion; without this the
    // pause would outlive the handler.
    if (paused) AfterStepComplete();
}

void TutorStepAnalytics::BeforeStepStart() {
    if (!startId.empty()) Game::Tutorials::UserFlowStepsAnalytics::SetStep(startId);
}

void TutorStepAnalytics::AfterStepComplete() {
    if (!completeId.empty()) Game::Tutorials::UserFlowStepsAnalytics::SetStep(completeId);
}

void TutorEnsureBalanceToBuyUpgrade::BeforeStepStart() {
    const std::string id = Meta::UpgradesController::GetUpgradeIdByType(upgradeType);
    auto shop = Game::UpgradeSeams::CityShop();
    auto* item = shop ? shop->GetItem(id) : nullptr;
    // An empty tier list must stop here: the clamp below would get an upper bound of -1, under its
    // lower bound.
    if (!item || item->tiers.empty()) {
        Engine::Log::Error("TutorEnsureBalanceToBuyUpgrade: upgrade {0} not found!", NameOf(upgradeType));
        return;
    }
    auto* balance = Core::State::BalanceController::Instance();
    if (!balance) return;
    // When every tier is owned the last one's price is used: with 3 tiers, a next tier of 3
    // becomes index 2.
    const auto next = std::clamp<std::int32_t>(item->NextTier(), 0, item->TiersCount() - 1);
    const auto& tier = item->tiers[static_cast<std::size_t>(next)];
    // Each currency is counted separately and never below zero: a price of 500 coins against 320
    // gives 180, and 10 crystals against 25 gives 0.
    const Core::State::PriceInfo missing(std::max(0, tier.PriceCoins - balance->GetSoftCurrency()),
                                         std::max(0, tier.PriceCryst - balance->GetHardCurrency()));
    if (missing.SoftCurrency == 0 && missing.HardCurrency == 0) return;
    Engine::Log::Warning("TutorEnsureBalanceToBuyUpgrade: not enough {0}", missing.ToString());
    balance->AddBalance(missing, Utils::AnalyticsUtils::Source::Compensation);
}

void TutorEnsureHasInBag::BeforeStepStart() {
    auto* moto = FoodCourier();
    const std::string self = Describe(*this, "TutorEnsureHasInBag");
    if (!moto) {
        Engine::Log::Error("{0} no motorbike courier", self);
        return;
    }
    auto& bag = moto->Bag();
    if (bag.HasItem(foodType)) return;
    // Logged as an error although it is repaired below, since the tutorial expected the item to be
    // there already.
    Engine::Log::Error("{0} no {1} in bag", self, NameOf(foodType));
    if (!bag.HasEmptySlot()) {
        Engine::Log::Error("{0} no empty slot - force remove at #0", self);
        // Room has to be made before Add; whatever lies in slot 0 is lost.
        bag.RemoveAt(0);
    }
    if (foodType != Game::FoodType::NONE) bag.Add(std::make_shared<Game::Food>(foodType));
}

void TutorForceMarkCompleted::BeforeStepStart() {
    // Works on the authored id, which is not compared with the tutorial that is running.
    if (auto* tutorials = TutorialsController::Instance()) tutorials->ForceMarkCompleted(tutorId);
}

void TutorForceOpenJournal::AfterStepComplete() {
    if (TutorialExecutor::IsForceStopping()) {
        Engine::Log::Info("{0} journal not opened: the tutorial was stopped", Describe(*this, "TutorForceOpenJournal"));
        return;
    }
    // Copied into a local, so the callback holds no pointer to this handler and does not depend on
    // its lifetime.
    const auto tab = journalTab;
    UI::WindowManager::ShowWindow<UI::JournalWindow>([tab](UI::JournalWindow& journal) { journal.Show(tab); });
}

void TutorSetFreePayoff::BeforeTutorialStart() {
    // A static flag shared by the whole game, not state of this tutorial, so it stays on until
    // someone clears it.
    Meta::UpgradesController::FreePayoff = true;
    wasSet = true;
}

void TutorSetFreePayoff::AfterTutorialComplete() {
    Meta::UpgradesController::FreePayoff = false;
    wasSet = false;
}

void TutorSetFreePayoff::OnDestroy() {
    // Only a handler that set the flag and has not yet cleared it does so here, so destroying an
    // unused one leaves the flag alone.
    if (wasSet) AfterTutorialComplete();
}

} // namespace Quarvel::Tutorials
