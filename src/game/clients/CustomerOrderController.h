#pragma once

#include "core/AController.h"
#include "core/utils/TimeDelta.h"
#include "game/BusSubscription.h"
#include "game/TimeConfig.h"
#include "game/TimerType.h"
#include "game/clients/ClientTimer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Events {
struct ScaledTimeTick;
struct Booster_Spent;
struct Booster_PreSpend;
} // namespace Quarvel::Events

namespace Quarvel::Game {

// The patience timers of the level's clients, ticked on scaled time and halted while a tutorial
// runs, and what answering a call and collecting a review are worth. Level scope.
class CustomerOrderController final : public Core::AController<CustomerOrderController> {
public:
    CustomerOrderController() = default;

    void Init() override;
    void Reset() override;

    std::int32_t TimersCount() const { return static_cast<std::int32_t>(clientTimersDict.size()); }
    // Seconds of scaled time between the answer and the order's acceptance.
    float TimeOfOrderAcceptance() const;
    TimeConfig GetCallTimeConfig() const;

    // Throws for an id that runs already.
    void StartResponseTimer(const std::string& uid, ClientTimer::OnFail onOrderFail, ClientTimer::OnChange onTimerChange);
    // Throws for an id that does not run.
    void StopTimer(const std::string& uid);
    TimerType GetClientTimerType(const std::string& id) const;
    // Every running timer restarts the band and then runs the offset (even during a tutorial).
    void ForceSetAllTimerTypes(TimerType band, Ostrel::State::Common::TimeDelta offset);

    std::int32_t GetAnswerCallScore(TimerType band) const;
    std::int32_t GetReviewScore(TimerType band) const;

    void OnTimeTick(const Events::ScaledTimeTick& e);

private:
    void OnBoosterSpent(const Events::Booster_Spent& e);
    void OnBoosterPreSpend(const Events::Booster_PreSpend& e);
    std::vector<std::shared_ptr<ClientTimer>> Snapshot() const;

    Ostrel::State::Common::TimeDelta orderAcceptanceTimer = Ostrel::State::Common::TimeDelta::FromMsLong(1000);
    std::map<std::string, std::shared_ptr<ClientTimer>> clientTimersDict;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
