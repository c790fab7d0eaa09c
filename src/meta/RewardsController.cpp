/*
 * Routes each reward by its kind: currency goes to the balance controller, LIVE_MIN to the lives
 * gateway and the rest to the boosters gateway, either as counted boosters or as unlimited time. A
 * value that is no member throws, while an absent controller or gateway is logged and the reward
 * dropped. The static helpers work on kinds and lists alone, to swap locked rewards and to build
 * display strings.
 */
#include "meta/RewardsController.h"

#include "core/GameState.h"
#include "core/TimeController.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Exceptions.h"
#include "core/utils/Format.h"
#include "engine/Log.h"
#include "meta/BalanceController.h"
#include "meta/BoosterName.h"
#include "meta/MetaGateways.h"

namespace Quarvel::Core::State {

namespace {

using Utils::EnumTraits;

std::string Unsupported(const char* operation, RewardType type) {
    return Utils::Format("{0} RewardType.{1}", operation, EnumTraits<RewardType>::ToString(type));
}

// False for a value outside the named kinds, for example one cast from 11. ApplyReward needs this
// before it dereferences BoosterOf, and the two string helpers before their default branches.
bool IsMember(RewardType type) { return EnumTraits<RewardType>::NameOf(type).has_value(); }

// The booster a booster reward gives, or the one an Auto* reward makes unlimited.
std::optional<BoosterName> BoosterOf(RewardType type) {
    switch (type) {
    case RewardType::SuperStaff:
    case RewardType::AutoSuperStaff:
        return BoosterName::SuperStaff;
    case RewardType::DoubleIncome:
    case RewardType::AutoDoubleIncome:
        return BoosterName::DoubleIncome;
    case RewardType::SuperStation:
    case RewardType::AutoSuperStation:
        return BoosterName::SuperStation;
    case RewardType::Sale:
        return BoosterName::Sale;
    case RewardType::Drone:
        return BoosterName::Drone;
    default:
        return std::nullopt;
    }
}

bool IsAutoBooster(RewardType type) {
    return type == RewardType::AutoSuperStaff || type == RewardType::AutoDoubleIncome || type == RewardType::AutoSuperStation;
}

// Returns normally after logging, so ApplyReward ends without an exception and a list goes on with
// its next reward.
void Missing(const char* controller, const RewardInfo& reward) {
    Engine::Log::Error("RewardsController.ApplyReward() no {0} for {1} {2}: the reward is not applied", controller,
                       EnumTraits<RewardType>::ToString(reward.RewardType), reward.RewardCount);
}

} // namespace

void RewardsController::ApplyReward(const RewardInfo& reward, const std::string& source) {
    const RewardType type = reward.RewardType;
    const std::int32_t count = reward.RewardCount;
    if (!IsMember(type)) throw Utils::ArgumentException(Unsupported("ApplyReward", type));

    if (type == RewardType::HARD_CURRENCY || type == RewardType::Coin) {
        BalanceController* balance = BalanceController::Instance();
        if (!balance) return Missing("balance controller", reward);
        balance->AddBalance(type == RewardType::Coin ? PriceInfo::FromSoftCurrency(count) : PriceInfo::FromHardCurrency(count), source);
        return;
    }
    if (type == RewardType::LIVE_MIN) {
        ILivesGateway* lives = MetaGateways::Lives();
        if (!lives) return Missing("lives controller", reward);
        // The source is not passed on here, nor for an Auto* booster below; it reaches only the
        // balance and the counted boosters.
        lives->AddUnlimitedTime(count);
        return;
    }
    IBoostersGateway* boosters = MetaGateways::Boosters();
    if (!boosters) return Missing("boosters controller", reward);
    // The optional holds a value here: currency and LIVE_MIN have returned above, IsMember has
    // ruled out unnamed values, and BoosterOf covers each kind that is left. A new kind needs a
    // case there or a branch above.
    const BoosterName booster = *BoosterOf(type);
    if (IsAutoBooster(type)) {
        boosters->AddUnlimitedTime(booster, count);
    } else {
        boosters->AddBooster(booster, count, source, "");
    }
}

void RewardsController::ApplyRewards(const std::vector<RewardInfo>& rewards, const std::string& source) {
    // The group must stay a named local, since a temporary would end before the loop starts.
    auto group = Owner.BeginUnsaveGroup();
    for (const auto& reward : rewards) ApplyReward(reward, source);
}

void RewardsController::ApplyRewards(const ItemsDictionary& items, const std::string& source) {
    // A kind that throws stops the loop with the earlier entries already applied.
    for (const auto& [type, count] : items) ApplyReward(RewardInfo(type, count), source);
}

// An Auto* kind shares the lock of its plain booster, so both become available together.
std::optional<LockId> RewardsController::LockOf(RewardType type) {
    switch (type) {
    case RewardType::SuperStaff:
    case RewardType::AutoSuperStaff:
        return LockId::SuperStaff;
    case RewardType::DoubleIncome:
    case RewardType::AutoDoubleIncome:
        return LockId::DoubleIncome;
    case RewardType::SuperStation:
    case RewardType::AutoSuperStation:
        return LockId::SuperStation;
    case RewardType::Sale:
        return LockId::Sale;
    case RewardType::Drone:
        return LockId::Drone;
    default:
        return std::nullopt;
    }
}

std::vector<RewardInfo> RewardsController::ReplaceLockedRewards(const std::vector<RewardInfo>& rewards, const RewardInfo& replacement) {
    const ILocksGateway* locks = MetaGateways::Locks();
    std::vector<RewardInfo> result;
    result.reserve(rewards.size());
    for (const auto& reward : rewards) {
        const auto lock = LockOf(reward.RewardType);
        // Without a locks gateway nothing counts as locked. The replacement's own lock is not
        // checked, and equal kinds are not merged: with Sale locked and Coin 10 as replacement,
        // {Sale 2, Coin 50} becomes {Coin 10, Coin 50}.
        result.push_back(lock && locks && locks->IsLocked(*lock) ? replacement : reward);
    }
    return result;
}

std::string RewardsController::GetTooltipTerm(RewardType type) {
    if (!IsMember(type)) throw Utils::ArgumentException(Unsupported("GetTooltipTerm", type));
    const std::string name(EnumTraits<RewardType>::ToString(type));
    switch (type) {
    case RewardType::LIVE_MIN:
        return "Tooltips/Immortality";
    case RewardType::HARD_CURRENCY:
        return "Tooltips/Crystals";
    case RewardType::Coin:
        return "Tooltips/Coins";
    case RewardType::AutoSuperStaff:
    case RewardType::AutoDoubleIncome:
    case RewardType::AutoSuperStation:
        // The enumerator's name is part of the term, so renaming a kind changes its key:
        // AutoSuperStaff gives "Autoboosters/Tooltip/AutoSuperStaff", and Sale falls to the
        // default as "Boosters/Sale/Description".
        return "Autoboosters/Tooltip/" + name;
    default:
        return "Boosters/" + name + "/Description";
    }
}

std::string RewardsController::GetFormattedCountString(RewardType type, std::int32_t count) {
    if (!IsMember(type)) throw Utils::ArgumentException(Unsupported("GetFormattedCountString", type));
    switch (type) {
    case RewardType::LIVE_MIN:
    case RewardType::AutoSuperStaff:
    case RewardType::AutoDoubleIncome:
    case RewardType::AutoSuperStation:
        // These counts are minutes, so 90 is shown as a duration of 90 minutes, while a count of 5
        // reads "5" for HARD_CURRENCY and "x5" for Coin or Drone.
        return TimeController::PrettyLocalized(Ostrel::State::Common::TimeDelta::FromMin(static_cast<float>(count)));
    case RewardType::HARD_CURRENCY:
        return Utils::Format("{0}", count);
    default:
        return Utils::Format("x{0}", count);
    }
}

} // namespace Quarvel::Core::State
