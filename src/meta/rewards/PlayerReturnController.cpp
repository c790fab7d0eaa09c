/*
 * Runs the campaign for a returning player, from measuring the absence to the final reward.
 * PostLoad keeps the previous start time and stamps the new one; PlayerType compares the kept time
 * with now to choose a row of the definitions. Confirming the base reward fixes that type in the
 * saved state, level wins are then counted, and confirming the main reward ends the campaign.
 * TryGetActivity picks the window for the current stage, and hiding the progress window marks the
 * wins as shown.
 */
#include "meta/rewards/PlayerReturnController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/persistence/DeviceTime.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Exceptions.h"
#include "core/utils/Format.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/RewardEvents.h"
#include "events/WindowEvents.h"
#include "meta/MetaGateways.h"
#include "meta/ProgressController.h"
#include "meta/RewardsController.h"
#include "meta/rewards/RewardWindows.h"
#include "ui/WindowController.h"

namespace Quarvel::Core::State {

using TimeDelta = Ostrel::State::Common::TimeDelta;

namespace {

using Ostrel::Events::EventManager;

constexpr const char* Source = "player_return";

// The cast drops any fraction of a tick.
TimeDelta Hours(double hours) { return TimeDelta::FromSpan(static_cast<std::int64_t>(hours * static_cast<double>(TimeDelta::TicksPerHour))); }

std::int32_t CurrentLevelIndex() {
    const auto* progress = ProgressController::Instance();
    return progress ? progress->GetCurrentLevelIndex() : 0;
}

} // namespace

const PlayerReturnDefs* PlayerReturnController::Defs() const {
    const auto* defs = DefsController::Instance();
    return defs ? &defs->DefsHolder().PlayerReturn : nullptr;
}

bool PlayerReturnController::IsLocked() const {
    const auto* locks = MetaGateways::Locks();
    return locks && locks->IsLocked(LockId::PlayerReturn);
}

ReturnedPlayerType PlayerReturnController::PlayerType() const {
    // A running campaign keeps the type it began with, so a higher level or a new absence cannot
    // change its main reward.
    if (InProgress()) return state.PlayerType;
    const auto* defs = Defs();
    if (!defs) return ReturnedPlayerType::None;
    // A clock moved back gives a negative time away, which no row accepts.
    const double days = static_cast<double>((DeviceLocalNow() - _previousStart).Span) / static_cast<double>(TimeDelta::TicksPerDay);
    const std::int32_t level = CurrentLevelIndex();
    auto type = ReturnedPlayerType::None;
    // The last matching row wins, so the order of the table matters: with rows for 3 and then 7
    // days at the same level, 8 days away gives the second, while the reverse order would give the
    // 3-day row.
    for (const auto& row : defs->Players()) {
        if (level >= row.MinLevel && days >= static_cast<double>(row.MissingDays)) type = row.PlayerType;
    }
    return type;
}

const ReturnedPlayerInfo& PlayerReturnController::GetReturnedPlayerInfo(ReturnedPlayerType type) const {
    const ReturnedPlayerInfo* found = nullptr;
    if (const auto* defs = Defs()) {
        for (const auto& row : defs->Players()) {
            // The search goes on after a match, so the last of several rows with one type is used,
            // as in PlayerType.
            if (row.PlayerType == type) found = &row;
        }
    }
    if (!found) {
        throw Utils::ArgumentException(
            Utils::Format("ReturnedPlayerInfo ReturnedPlayerType.{0} not found", Utils::EnumTraits<ReturnedPlayerType>::ToString(type)));
    }
    return *found;
}

std::vector<RewardInfo> PlayerReturnController::GetBaseReward() const {
    // When no type is due the lookup throws unless the table has a None row, so
    // OnBaseRewardConfirmed checks the type before calling this.
    return RewardsController::ReplaceLockedRewards(GetReturnedPlayerInfo(PlayerType()).BaseReward.Rewards(), Defs()->RewardReplacement);
}

std::vector<RewardInfo> PlayerReturnController::GetMainReward() const {
    return RewardsController::ReplaceLockedRewards(GetReturnedPlayerInfo(PlayerType()).MainReward.Rewards(), Defs()->RewardReplacement);
}

bool PlayerReturnController::OnBaseRewardConfirmed() {
    const auto type = PlayerType();
    if (InProgress() || type == ReturnedPlayerType::None) {
        Engine::Log::Warning("PlayerReturnController.OnBaseRewardConfirmed() no campaign to start: nothing is paid");
        return false;
    }
    // Fetched before any change, so an exception from the lookup leaves the campaign unstarted.
    const auto rewards = GetBaseReward();
    auto group = Owner.BeginUnsaveGroup();
    if (auto* controller = RewardsController::Instance()) controller->ApplyRewards(rewards, Source);
    // Stored because PlayerType answers from the state once BaseRewardConfirmed is set.
    state.PlayerType = type;
    state.BaseRewardConfirmed = true;
    state.Wins = 0;
    state.ShownWins = 0;
    EventManager::Fire<Events::PlayerReturn_Start>();
    // The absence has been used up, so the time away is counted from this moment.
    _previousStart = DeviceLocalNow();
    Owner.Save();
    return true;
}

bool PlayerReturnController::OnMainRewardConfirmed() {
    if (!InProgress() || state.Wins < WinsForMainReward) {
        Engine::Log::Warning("PlayerReturnController.OnMainRewardConfirmed() the campaign has not reached its main reward: nothing is paid");
        return false;
    }
    // Has to be read while the campaign still runs: once the flag below is cleared, PlayerType
    // goes back to judging the time away and could name another row.
    const auto rewards = GetMainReward();
    auto group = Owner.BeginUnsaveGroup();
    if (auto* controller = RewardsController::Instance()) controller->ApplyRewards(rewards, Source);
    // The win counters keep their values here; the next start zeroes them.
    state.PlayerType = ReturnedPlayerType::None;
    state.BaseRewardConfirmed = false;
    EventManager::Fire<Events::PlayerReturn_Finish>();
    // After a restart in mid-campaign the previous start may lie days back. Without this line that
    // absence would qualify for a new campaign as soon as this one ends.
    _previousStart = DeviceLocalNow();
    Owner.Save();
    return true;
}

bool PlayerReturnController::IsRewardAwailable() const {
    return InProgress() ? state.Wins >= WinsForMainReward : PlayerType() != ReturnedPlayerType::None;
}

bool PlayerReturnController::TryGetActivity(Engine::Routine& activity) {
    // The lock holds back only a new start; a campaign already running still gets its finish and
    // progress windows.
    if (!IsLocked() && !InProgress() && PlayerType() != ReturnedPlayerType::None) {
        activity = []() -> Engine::Routine {
            co_await RewardWindows::Run(RewardWindows::PlayerReturnStart, "PlayerReturnStartWindow");
            // Only a confirmed start has progress to show.
            const auto* self = PlayerReturnController::Instance();
            if (!self || !self->InProgress()) co_return;
            co_await RewardWindows::Run(RewardWindows::PlayerReturnProgress, "PlayerReturnProgressWindow");
        }();
        return true;
    }
    // Tested before the progress step, so with three wins and two shown the finish window comes
    // first.
    if (InProgress() && state.Wins >= WinsForMainReward) {
        activity = []() -> Engine::Routine {
            co_await RewardWindows::Run(RewardWindows::PlayerReturnFinish, "PlayerReturnFinishWindow");
            // Keeps the lobby step open until the chest window has hidden as well.
            co_await RewardWindows::Run(RewardWindows::WaitForChestHidden, "ChestWindow");
        }();
        return true;
    }
    // Holds until the progress window hides, when HandleWindowHide evens the two counters.
    if (InProgress() && state.ShownWins < state.Wins) {
        activity = RewardWindows::Run(RewardWindows::PlayerReturnProgress, "PlayerReturnProgressWindow");
        return true;
    }
    return false;
}

void PlayerReturnController::PlusTime(float hours) {
    // Both times move: the kept one lengthens the absence judged now, the saved one the absence
    // seen at the next start. 48 hours add two days to each.
    state.LastSessionTime = state.LastSessionTime - Hours(hours);
    _previousStart = _previousStart - Hours(hours);
    Owner.Save();
}

void PlayerReturnController::SetLastSessionTime(float days) {
    // This run sees no absence; the saved time takes effect at the next start, when PostLoad
    // copies it. With 7 days the next start finds at least a week away, if the clock runs
    // normally.
    _previousStart = DeviceLocalNow();
    state.LastSessionTime = _previousStart - Hours(static_cast<double>(days) * 24.0);
    state.PlayerType = ReturnedPlayerType::None;
    state.BaseRewardConfirmed = false;
    state.Wins = 0;
    state.ShownWins = 0;
    Owner.Save();
}

void PlayerReturnController::HandleLevelEnd(const Events::Level_End& e) {
    if (!e.Win || !InProgress() || IsLocked()) return;
    // Not capped at the goal, so a fourth win gives 4; the checks for the main reward use "at
    // least".
    ++state.Wins;
    Owner.Save();
}

void PlayerReturnController::HandleWindowHide(const Events::Window_Hide& e) {
    if (!e.Window || e.Window->Type != UI::WindowType::PlayerReturnProgressWindow) return;
    state.ShownWins = state.Wins;
    Owner.Save();
}

void PlayerReturnController::Init() {
    EventManager::Subscribe(this, &PlayerReturnController::HandleLevelEnd);
    EventManager::Subscribe(this, &PlayerReturnController::HandleWindowHide);
}

void PlayerReturnController::Reset() {
    // Undoes both subscriptions from Init, so no event reaches the handlers after a reset.
    EventManager::Unsubscribe(this, &PlayerReturnController::HandleLevelEnd);
    EventManager::Unsubscribe(this, &PlayerReturnController::HandleWindowHide);
    StateController<PlayerReturnController>::Reset();
}

void PlayerReturnController::Load(const pugi::xml_node& node) { state.Load(node); }

void PlayerReturnController::PostLoad() {
    // Copied first, because the next line overwrites the saved time and the length of the absence
    // would be lost.
    _previousStart = state.LastSessionTime;
    state.LastSessionTime = DeviceLocalNow();
    Owner.Save();
}

void PlayerReturnController::Save(pugi::xml_node& element) { state.Save(element); }

} // namespace Quarvel::Core::State
