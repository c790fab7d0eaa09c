#pragma once

#include <memory>

// What the reward features report to the user-flow and game analytics. The analytics controller
// registers its side here; until it does, the reports are skipped.
namespace Quarvel::Core::State {

class IRewardFlowAnalytics {
public:
    virtual ~IRewardFlowAnalytics() = default;
    virtual void OnFirstDailyGiftWindow() = 0;
    virtual void OnFirstDailyGift() = 0;
    virtual void OnOpenGiftWindow() = 0;
    virtual void OnGiftClick() = 0;
    virtual void OnTakeGift() = 0;
    virtual void CloseGiftWindow() = 0;
    virtual void OnRateUsWindowShown() = 0;
    virtual void OnRateUsWindowHide() = 0;
    virtual void RateUsShown() = 0;
    virtual void RateUsConfirmed() = 0;
    virtual void RateUsRejected() = 0;
};

class RewardFlowAnalytics {
public:
    static void Set(std::shared_ptr<IRewardFlowAnalytics> analytics);
    // Null until set; cleared when the engine shuts down.
    static IRewardFlowAnalytics* Get();
};

} // namespace Quarvel::Core::State
