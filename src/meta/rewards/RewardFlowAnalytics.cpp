/*
 * Forwards registration and lookup to the shared slot for this interface, so this class holds no
 * pointer itself.
 */
#include "meta/rewards/RewardFlowAnalytics.h"

#include "meta/ResettableSlot.h"

namespace Quarvel::Core::State {

void RewardFlowAnalytics::Set(std::shared_ptr<IRewardFlowAnalytics> analytics) { ResettableSlot<IRewardFlowAnalytics>::Set(std::move(analytics)); }
IRewardFlowAnalytics* RewardFlowAnalytics::Get() { return ResettableSlot<IRewardFlowAnalytics>::Get(); }

} // namespace Quarvel::Core::State
