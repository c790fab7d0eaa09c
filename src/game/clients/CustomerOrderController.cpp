/*
 * Owns the patience timers by uid and drives them all from the scaled time event. Init subscribes
 * to the time and booster events and Reset unsubscribes; between them callers pair
 * StartResponseTimer with StopTimer. Passes over the timers work on a snapshot, since a tick runs
 * callbacks that may start or stop timers. Call times and scores are read from the call center at
 * each request.
 */
#include "game/clients/CustomerOrderController.h"

#include "core/config/defs/DefsController.h"
#include "events/MetaEvents.h"
#include "events/TimeEvents.h"
#include "game/level/LevelServices.h"

#include <chrono>
#include <stdexcept>

namespace Quarvel::Game {

void CustomerOrderController::Init() {
    AController<CustomerOrderController>::Init();
    // Without defs the timer keeps the value it has, 1000 ms at first.
    if (const auto* defs = Core::DefsController::Instance()) orderAcceptanceTimer = defs->DefsHolder().CustomerOrderDefs.OrderAcceptanceTimer;
    // Clearing first keeps a repeated Init from handling each event twice.
    subscriptions.Clear();
    subscriptions.Add<Events::ScaledTimeTick>(this, &CustomerOrderController::OnTimeTick);
    subscriptions.Add<Events::Booster_Spent>(this, &CustomerOrderController::OnBoosterSpent);
    subscriptions.Add<Events::Booster_PreSpend>(this, &CustomerOrderController::OnBoosterPreSpend);
}

void CustomerOrderController::Reset() {
    AController<CustomerOrderController>::Reset();
    subscriptions.Clear();
}

float CustomerOrderController::TimeOfOrderAcceptance() const { return orderAcceptanceTimer.Sec(); }

TimeConfig CustomerOrderController::GetCallTimeConfig() const { return LevelServices::Current().CallCenter->GetCallTimeConfig(); }

void CustomerOrderController::StartResponseTimer(const std::string& uid, ClientTimer::OnFail onOrderFail, ClientTimer::OnChange onTimerChange) {
    if (clientTimersDict.contains(uid)) throw std::invalid_argument("Timer with uid `" + uid + "` already exists");
    // The constructor already reports to the change callback, before the timer is in the map. A
    // callback that asks GetClientTimerType for this uid during that first report gets an
    // exception.
    clientTimersDict.emplace(uid, std::make_shared<ClientTimer>(GetCallTimeConfig(), std::move(onTimerChange), std::move(onOrderFail)));
}

void CustomerOrderController::StopTimer(const std::string& uid) {
    if (clientTimersDict.erase(uid) == 0) throw std::out_of_range("cant find timer with uid `" + uid + "`");
}

TimerType CustomerOrderController::GetClientTimerType(const std::string& id) const {
    const auto found = clientTimersDict.find(id);
    if (found == clientTimersDict.end() || !found->second) throw std::out_of_range("cant find active timer for client " + id);
    return found->second->CurTimerType();
}

// The shared pointers keep a timer alive while its own callback stops it, and erasing from the map
// cannot disturb the loop over the copy.
std::vector<std::shared_ptr<ClientTimer>> CustomerOrderController::Snapshot() const {
    std::vector<std::shared_ptr<ClientTimer>> timers;
    timers.reserve(clientTimersDict.size());
    for (const auto& [id, timer] : clientTimersDict)
        if (timer) timers.push_back(timer);
    return timers;
}

void CustomerOrderController::ForceSetAllTimerTypes(TimerType band, Ostrel::State::Common::TimeDelta offset) {
    for (const auto& timer : Snapshot()) {
        timer->SetTimerType(band);
        // Setting the band reports nothing; this tick does. A 10 s band with a 3 s offset reports
        // 0.7, and a zero offset reports the full band.
        timer->TimerTick(offset.Sec());
    }
}

std::int32_t CustomerOrderController::GetAnswerCallScore(TimerType band) const {
    return RewardConfigUtils::GetValue(LevelServices::Current().CallCenter->GetCoinsIncome(), band);
}

std::int32_t CustomerOrderController::GetReviewScore(TimerType band) const {
    return RewardConfigUtils::GetValue(LevelServices::Current().CallCenter->GetCoinsIncome(), band);
}

void CustomerOrderController::OnTimeTick(const Events::ScaledTimeTick& e) {
    // Time that passes during a tutorial is dropped, not saved up, so timers go on from where they
    // stood.
    if (clientTimersDict.empty() || LevelServices::Current().Tutorials->IsTutorialActive()) return;
    const float seconds = std::chrono::duration<float>(e.Span).count();
    // A timer stopped during the pass still gets this tick, and no later one.
    for (const auto& timer : Snapshot()) timer->TimerTick(seconds);
}

void CustomerOrderController::OnBoosterSpent(const Events::Booster_Spent& e) {
    if (e.BoosterName == Core::State::BoosterName::Sale) ForceSetAllTimerTypes(TimerType::FAST, {});
}

void CustomerOrderController::OnBoosterPreSpend(const Events::Booster_PreSpend& /*e*/) {}

} // namespace Quarvel::Game
