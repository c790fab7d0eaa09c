/*
 * Hands out one gift per device calendar day and moves a tier ladder forward. The saved state
 * holds the next tier and the first date it can be taken; whether a gift is due, and whether a day
 * was missed, both come from comparing that date with today. TryGetActivity opens the window,
 * GainBonus pays and moves the date to tomorrow, and Update announces a due gift once until the
 * next payout rearms it.
 */
#include "meta/rewards/DailyBonusController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/persistence/DeviceTime.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/RewardEvents.h"
#include "meta/MetaGateways.h"
#include "meta/ProgressController.h"
#include "meta/RewardsController.h"
#include "meta/rewards/RewardFlowAnalytics.h"
#include "meta/rewards/RewardWindows.h"

#include <algorithm>

namespace Quarvel::Core::State {

using TimeDelta = Ostrel::State::Common::TimeDelta;

namespace {
// Counted from the stored date: a gift due on the 6th at midnight gives a notification at 23:00 on
// the 6th.
constexpr std::int64_t HoursBeforeNotification = 23;
}

const std::vector<DailyBonusInfo>& DailyBonusController::Tiers() const {
    // Static, so the returned reference stays valid when there are no definitions.
    static const std::vector<DailyBonusInfo> none;
    const auto* defs = DefsController::Instance();
    return defs ? defs->DefsHolder().DailyBonusDefs.Tiers() : none;
}

// Calendar days: a stored time of day (an older or edited save) counts as its date.
bool DailyBonusController::Missed() const { return state.NextTierAvailable.Date() < DeviceLocalToday(); }

std::int32_t DailyBonusController::RewardBonusTier() const {
    const auto stored = Missed() ? 0 : static_cast<std::int32_t>(state.RewardBonusTier);
    const auto last = static_cast<std::int32_t>(Tiers().size()) - 1;
    // The inner max keeps the upper bound at 0 when no tier is defined, as clamp needs ordered
    // bounds. With three tiers a stored 4 becomes 2.
    return std::clamp(stored, 0, std::max(last, 0));
}

// A past date counts too: after a missed day a gift is still due, only from tier 0.
bool DailyBonusController::IsBonusAvailable() const { return state.NextTierAvailable.Date() <= DeviceLocalToday(); }

bool DailyBonusController::IsLocked() const {
    const auto* locks = MetaGateways::Locks();
    return locks && locks->IsLocked(LockId::DailyBonus);
}

bool DailyBonusController::IsFirstShown() const {
    const auto* progress = ProgressController::Instance();
    const auto* defs = DefsController::Instance();
    if (!progress || !defs) return false;
    const auto* lockLevel = defs->LocksDefs().Locks().Find(LockId::DailyBonus);
    return lockLevel && *lockLevel == progress->LevelId();
}

std::optional<DailyBonusInfo> DailyBonusController::GainBonus() {
    // A second call on the same day (a window tapped twice, a repeated lobby step) pays nothing.
    if (!IsBonusAvailable()) {
        Engine::Log::Warning("DailyBonusController.GainBonus() today's gift was taken already");
        return std::nullopt;
    }
    const auto& tiers = Tiers();
    if (tiers.empty()) {
        Engine::Log::Error("DailyBonusController.GainBonus() no daily bonus tier is defined");
        return std::nullopt;
    }
    // Copied before the state changes, because RewardBonusTier() reads the tier and date that are
    // overwritten below.
    const DailyBonusInfo info = tiers[static_cast<std::size_t>(RewardBonusTier())];
    // Has to precede the new date, after which Missed() would be false. A missed day pays Day_0
    // and leaves Day_1 next; Day_4 wraps to Day_0.
    const auto paid = Missed() ? DailyBonusTierName::Day_0 : state.RewardBonusTier;
    state.RewardBonusTier =
        paid == DailyBonusTierName::Day_4 ? DailyBonusTierName::Day_0 : static_cast<DailyBonusTierName>(static_cast<std::int32_t>(paid) + 1);
    // A gift taken on the 5th stores the 6th: coming back on the 6th continues the ladder, on the
    // 7th counts as missed.
    state.NextTierAvailable = DeviceLocalToday() + TimeDelta::FromSpan(TimeDelta::TicksPerDay);
    _readySent = false;
    {
        // The inner block ends the group before the analytics are told about the gift.
        auto group = Owner.BeginUnsaveGroup();
        if (auto* rewards = RewardsController::Instance()) {
            rewards->ApplyRewards(info.BaseReward.Rewards(), "daily_bonus");
        } else {
            Engine::Log::Error("DailyBonusController.GainBonus() no rewards controller: the gift is not applied");
        }
        Owner.Save();
    }
    if (IsFirstShown()) {
        if (auto* analytics = RewardFlowAnalytics::Get()) analytics->OnFirstDailyGift();
    }
    return info;
}

bool DailyBonusController::TryGetActivity(Engine::Routine& activity) {
    if (IsLocked() || !IsBonusAvailable() || Tiers().empty()) return false;
    // The flag is passed as an argument, so the routine keeps its own copy; a capture would die
    // with the temporary lambda while the routine waits.
    activity = [](bool first) -> Engine::Routine {
        if (first) {
            if (auto* analytics = RewardFlowAnalytics::Get()) analytics->OnFirstDailyGiftWindow();
        }
        co_await RewardWindows::Run(RewardWindows::DailyBonus, "DailyBonusWindow");
    }(IsFirstShown());
    return true;
}

Utils::DateTime DailyBonusController::NotificationTime() const {
    const auto ticks = state.NextTierAvailable.Ticks + HoursBeforeNotification * TimeDelta::TicksPerHour;
    // Capped at the largest date, since adding the hours to a date near the end of the range would
    // pass it.
    return DateTime::FromTicks(std::min(ticks, DateTime::MaxTicks), state.NextTierAvailable.Kind);
}

void DailyBonusController::OnPlusTime(int seconds) {
    const auto span = TimeDelta::FromSpan(static_cast<std::int64_t>(seconds) * TimeDelta::TicksPerSecond);
    // Subtracting makes the gift due earlier. From midnight on the 6th, 3600 seconds lead to 23:00
    // on the 5th, which already counts as the 5th. Moving it before today makes the day count as
    // missed.
    const auto moved = state.NextTierAvailable.Ticks - span.Span;
    // A date before year 1 or past 9999 is not a date: the move stops at the edge.
    state.NextTierAvailable = DateTime::FromTicks(std::clamp<std::int64_t>(moved, 0, DateTime::MaxTicks), state.NextTierAvailable.Kind);
    Owner.Save();
}

void DailyBonusController::Update() {
    if (_readySent || !IsBonusAvailable()) return;
    // Set before firing, so a handler that leads back here does not announce the gift again. It is
    // kept outside the saved state.
    _readySent = true;
    Ostrel::Events::EventManager::Fire<DailyBonus::Ready>();
}

void DailyBonusController::Load(const pugi::xml_node& node) { state.Load(node); }

void DailyBonusController::PostLoad() {
    if (!Missed()) return;
    // The date stays in the past, so the gift remains due and Missed() holds until GainBonus moves
    // it.
    state.RewardBonusTier = DailyBonusTierName::Day_0;
    Owner.Save();
}

void DailyBonusController::Save(pugi::xml_node& element) { state.Save(element); }

} // namespace Quarvel::Core::State
