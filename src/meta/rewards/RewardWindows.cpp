/*
 * Defines the window openers, empty until assigned, and runs one as an awaitable step.
 */
#include "meta/rewards/RewardWindows.h"

#include "engine/Log.h"

namespace Quarvel::Core::State {

RewardWindows::Opener RewardWindows::DailyBonus;
RewardWindows::Opener RewardWindows::PlayerReturnStart;
RewardWindows::Opener RewardWindows::PlayerReturnProgress;
RewardWindows::Opener RewardWindows::PlayerReturnFinish;
RewardWindows::Opener RewardWindows::WaitForChestHidden;

Engine::Routine RewardWindows::Run(const Opener& opener, const char* name) {
    // Calling an empty std::function would throw; ending here lets the waiting lobby step
    // continue.
    if (!opener) {
        Engine::Log::Error("RewardWindows: no window registered for {0}", name);
        co_return;
    }
    co_await opener();
}

} // namespace Quarvel::Core::State
