/*
 * Implements the stages of a client's order as routines. The timed ones start a timer, listen for
 * clicks and check completed on each frame; a click, a client signal or the timer running out sets
 * it. Success is passed to the event bus, the orders controller and the score, while a timeout
 * fails the owner first. The timers run in CustomerOrderController and are known here by a string
 * id, where an empty id means no running timer. ClientWait only waits.
 */
#include "game/clients/ClientStages.h"

#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"

#include <algorithm>
#include <stdexcept>

namespace Quarvel::Game {

using Ostrel::Events::EventManager;

namespace {

// Ids keep counting across clients and levels of one run.
std::string NextTimerId() {
    static std::uint64_t timersCounter = 0;
    // Counted up before use, so the first id is "1".
    return std::to_string(++timersCounter);
}

OrdersController* Orders() { return OrdersController::Instance(); }

void AddScore(std::int32_t score) {
    if (auto* level = LevelScoreController::Instance()) level->AddScore(score);
}

CustomerOrderController& Timers() {
    auto* timers = CustomerOrderController::Instance();
    // A timed stage cannot work without this controller, so its absence throws, while a missing
    // orders or score controller is passed over.
    if (!timers) throw std::logic_error("IMapClientTimer. No customer order controller runs the timers");
    return *timers;
}

} // namespace

MapClient& ClientStage::Client() const { return *owner.Client(); }

// --- timed stages --------------------------------------------------------------------------------

IMapClientTimer::~IMapClientTimer() {
    if (timerId.empty()) return;
    if (auto* timers = CustomerOrderController::Instance()) {
        // The timer's callbacks hold a raw this, so it must stop before the stage goes. An
        // exception leaving a destructor would end the program, so it is logged here.
        try {
            timers->StopTimer(timerId);
        } catch (const std::exception& e) {
            Engine::Log::Warning("IMapClientTimer.~IMapClientTimer() {0}", e.what());
        }
    }
    Unsubscribe();
}

void IMapClientTimer::StartTimer() {
    if (!timerId.empty()) throw std::logic_error("StartTimer multiple times");
    // Set before the timer starts, so a band change reported from inside the call already counts
    // as one of a running timer.
    timerId = NextTimerId();
    Timers().StartResponseTimer(
        timerId, [this] { OnTimerOver(); }, [this](Game::TimerType band, float fraction) { OnTimerChange(band, fraction); });
}

void IMapClientTimer::StopTimer() {
    if (timerId.empty()) throw std::logic_error("StopTimer - not started yet");
    // The id is emptied first: a band reported during the stop is stored but not passed to the
    // client, and a second StopTimer throws.
    const std::string id = std::exchange(timerId, {});
    Timers().StopTimer(id);
}

void IMapClientTimer::OnTimerChange(Game::TimerType band, float /*fraction*/) {
    const auto previous = timerType;
    // The band is kept even when no timer runs, and StopTimer leaves it alone, so it can still be
    // read afterwards.
    timerType = band;
    if (timerId.empty()) return;
    if (band != previous) OnTimerChangeType(band);
}

void IMapClientTimer::OnTimerChangeType(Game::TimerType band) { Client().SetTimerType(band); }

void IMapClientTimer::OnTimerOver() {
    // The timer is stopped before the owner fails. Overrides call this first and set completed
    // afterwards, so the owner's failure runs while completed is still false.
    StopTimer();
    owner.OnFail();
}

void IMapClientTimer::Subscribe() { owner.OnClick.Add({this, &IMapClientTimer::OnClick}); }

void IMapClientTimer::Unsubscribe() { owner.OnClick.Remove({this, &IMapClientTimer::OnClick}); }

// --- call ----------------------------------------------------------------------------------------

Engine::Routine ClientCall::Run() {
    StartTimer();
    Subscribe();
    while (!completed) co_await Engine::NextFrame{};
}

void ClientCall::OnClick() {
    // A call that failed meanwhile takes no answer.
    if (completed || Client().IsOver()) return;
    // Set before any call out, so a further click raised by one of them is ignored.
    completed = true;
    Unsubscribe();
    const auto band = StageTimerType();
    // DroneController adds the client to its active orders on this event.
    EventManager::Fire(Events::AnswerOnCall(&owner));
    if (auto* orders = Orders()) orders->AddAnsweredCall(Client(), band);
    Client().TryCollectObjectives();
    StopTimer();
    Client().SwitchState(MapClient::OrderState::RESPOND);
    // Uses the band saved above, so the score does not depend on the stage after the state has
    // been switched.
    AddScore(Timers().GetAnswerCallScore(band));
}

void ClientCall::OnTimerOver() {
    IMapClientTimer::OnTimerOver();
    completed = true;
    Unsubscribe();
    if (auto* orders = Orders()) orders->AddNotAnsweredCall();
}

// --- order ---------------------------------------------------------------------------------------

ClientOrder::~ClientOrder() {
    // A stage dropped during the first wait of Run has hooked nothing yet, so the flag decides.
    if (hooked) owner.Client()->OrderSucessComplete.Remove({this, &ClientOrder::OnComplete});
}

Engine::Routine ClientOrder::Run() {
    // No timer runs and no click is heard until the order has been accepted.
    co_await Engine::WaitForSeconds{Timers().TimeOfOrderAcceptance()};
    Client().RegisterClientAfterCalling();
    Subscribe();
    EventManager::Fire(Events::EndCall{});
    StartTimer();
    Client().OrderSucessComplete.Add({this, &ClientOrder::OnComplete});
    hooked = true;
    while (!completed) co_await Engine::NextFrame{};
    Unsubscribe();
}

void ClientOrder::OnClick() {
    if (completed) return;
    EventManager::Fire(Events::OrderClick{});
    // A click does not complete the order; that happens when OrderSucessComplete reaches
    // OnComplete.
    Client().FireClick();
}

void ClientOrder::OnComplete(std::int32_t /*amount*/) {
    if (completed) return;
    completed = true;
    Client().TryCollectObjectives();
    StopTimer();
    if (auto* orders = Orders()) orders->AddDeliveredOrder(Client(), StageTimerType());
    // Takes the client off the drone's active orders, so no mask is made for a served client.
    EventManager::Fire(Events::OrderAllFoodsDelivered(&owner));
}

void ClientOrder::OnTimerOver() {
    IMapClientTimer::OnTimerOver();
    completed = true;
    Unsubscribe();
    if (auto* orders = Orders()) orders->AddNotDeliveredOrder();
}

// --- dishes --------------------------------------------------------------------------------------

ClientDishes::~ClientDishes() {
    if (hooked) owner.Client()->GarbageSucessReceived.Remove({this, &ClientDishes::OnGarbageRecieved});
}

Engine::Routine ClientDishes::Run() {
    Subscribe();
    Client().GarbageSucessReceived.Add({this, &ClientDishes::OnGarbageRecieved});
    hooked = true;
    // Started after the hook, so the collection signal is already heard when the timer begins.
    StartTimer();
    while (!completed) co_await Engine::NextFrame{};
}

void ClientDishes::OnClick() {
    if (!completed) Client().FireClick();
}

void ClientDishes::OnGarbageRecieved() {
    if (completed) return;
    completed = true;
    Unsubscribe();
    Client().GarbageSucessReceived.Remove({this, &ClientDishes::OnGarbageRecieved});
    // Already removed here, so the destructor must not do it again.
    hooked = false;
    // Passes the band on even if it has not changed since the timer started.
    Client().SetTimerType(StageTimerType());
    Client().TryCollectObjectives();
    StopTimer();
    EventManager::Fire(Events::OrderDishesCollected(&owner));
    if (auto* orders = Orders()) orders->AddCollectedDishes(Client(), StageTimerType());
}

void ClientDishes::OnTimerOver() {
    IMapClientTimer::OnTimerOver();
    completed = true;
    Unsubscribe();
    if (auto* orders = Orders()) orders->AddNotCollectedDishes();
}

// --- review --------------------------------------------------------------------------------------

Engine::Routine ClientReview::Run() {
    StartTimer();
    Subscribe();
    while (!completed) co_await Engine::NextFrame{};
}

void ClientReview::OnClick() {
    if (completed) return;
    completed = true;
    Unsubscribe();
    const auto band = StageTimerType();
    Client().TryCollectObjectives();
    auto* orders = Orders();
    if (orders) orders->AddCollectedReview(Client(), band);
    // The emoji is released and OnAddEmoji raised even without an orders controller; only the
    // count depends on it.
    if (Client().ReleaseEmoji() == MapClient::EmojiType::POSITIVE) {
        Client().OnAddEmoji.Invoke();
        if (orders) orders->AddPositiveEmoji();
    }
    StopTimer();
    AddScore(Timers().GetReviewScore(band));
}

void ClientReview::OnTimerOver() {
    // Unlike the other timed stages, a missed review is not counted with the orders controller.
    IMapClientTimer::OnTimerOver();
    completed = true;
    Unsubscribe();
}

// --- waits ---------------------------------------------------------------------------------------

Engine::Routine ClientWait::Run() {
    // The delays are cut to fit into seconds. For 3 s with delays of 1 and 0.5, idle is 1.5: shown
    // is set after 1 s and the whole wait takes 3 s.
    const float before = std::min(delayBeforeShowSec, seconds);
    const float after = std::min(delayAfterHideSec, seconds - before);
    const float idle = std::max(0.0F, seconds - before - after);
    if (idle > 0.5F) {
        co_await Engine::WaitForSeconds{before};
        shown = true;
        co_await Engine::WaitForSeconds{idle};
        co_await Engine::WaitForSeconds{after};
    } else {
        // With too little time left to show anything it is one plain wait of at least 1.25 s. For
        // 1 s with the same delays, before is 1 and after and idle are 0, so it lasts 1.25 s and
        // shown is not set.
        co_await Engine::WaitForSeconds{std::max(1.25F, seconds)};
    }
}

} // namespace Quarvel::Game
