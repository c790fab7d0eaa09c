/*
 * Keeps the running score and converts the level's objectives into a total. Score changes all pass
 * through ChangeScore, which also announces them. For the total, each objective with a multiplier
 * has its earned value read from the goals, the orders book or the score itself, set to zero if
 * its feature is locked, and multiplied.
 */
#include "game/level/LevelScoreController.h"

#include "core/config/defs/DefsController.h"
#include "core/utils/EnumTraits.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/level/LevelServices.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Quarvel::Game {

using Core::State::BoosterName;
using Core::State::LockId;

void LevelScoreController::SetScore(std::int32_t score) { ChangeScore(score); }

void LevelScoreController::AddScore(std::int32_t score) {
    const bool doubled = LevelServices::Current().Boosters->IsBoosterActive(BoosterName::DoubleIncome);
    // With a score of 100, adding 30 gives 130, or 160 while the booster is active. SetScore and
    // SubScore ignore the booster.
    ChangeScore(curScore + (doubled ? 2 * score : score));
}

void LevelScoreController::SubScore(std::int32_t score) { ChangeScore(curScore - score); }

void LevelScoreController::ChangeScore(std::int32_t score) {
    // Stored before the event fires, so a listener that calls GetCurScore sees the new value. The
    // event also fires when the score stays the same.
    curScore = score;
    Ostrel::Events::EventManager::Fire(Events::LevelScoreChange(curScore));
}

std::int32_t LevelScoreController::GetScoreMultiplierByObjective(ObjectiveType type) const {
    const auto* multipliers = ScoreByGoal();
    const auto* multiplier = multipliers ? multipliers->Find(type) : nullptr;
    if (!multiplier)
        throw std::out_of_range(
            fmt::format("Can't find score multiplier for ObjectiveType `{0}`", Core::Utils::EnumTraits<ObjectiveType>::ToString(type)));
    return *multiplier;
}

std::optional<LockId> LevelScoreController::GetLockIdByObjective(ObjectiveType type) {
    switch (type) {
    case ObjectiveType::EMOJI:
        return LockId::Emoji;
    case ObjectiveType::LIKES:
        return LockId::Likes;
    case ObjectiveType::CLIENTS:
        return LockId::ClientsGoal;
    default:
        // No lock belongs to the other objectives, and IsUnocked treats them as open.
        return std::nullopt;
    }
}

bool LevelScoreController::IsUnocked(ObjectiveType type) const {
    const auto lock = GetLockIdByObjective(type);
    return !lock || LevelServices::Current().Locks->IsUnlocked(*lock);
}

std::int32_t LevelScoreController::GetEarnedValue(ObjectiveType type, const GoalInfo& goals) const {
    // Reads one counter of the orders book through a member function pointer, giving 0 when there
    // is no book.
    const auto counter = [](std::int32_t (IOrdersBook::*read)() const) {
        const auto& orders = LevelServices::Current().Orders;
        return orders ? ((*orders).*read)() : 0;
    };
    switch (type) {
    case ObjectiveType::NO_TRASH:
    case ObjectiveType::FULL_ORDER_ONLY:
    case ObjectiveType::DONT_LOSE_CALLS:
        // Nothing is counted for these three: the value set in the goals is returned as it stands.
        return goals.GetGoalValueByType(type);
    case ObjectiveType::CLIENTS:
        return counter(&IOrdersBook::ServedClients);
    case ObjectiveType::LIKES:
        return counter(&IOrdersBook::LikesCount);
    case ObjectiveType::EMOJI:
        return counter(&IOrdersBook::PositiveEmojiCount);
    case ObjectiveType::SCORE:
        return curScore;
    }
    throw std::logic_error(fmt::format("{0} {1}", "GetEarnedValue", Core::Utils::EnumTraits<ObjectiveType>::ToString(type)));
}

std::int32_t LevelScoreController::GetEarnedScore(ObjectiveType type, const GoalInfo& goals) const {
    // A locked objective earns 0, yet its multiplier is still looked up, so a missing one throws
    // either way. Unlocked, 3 likes at a multiplier of 5 give 15.
    const std::int32_t value = IsUnocked(type) ? GetEarnedValue(type, goals) : 0;
    return value * GetScoreMultiplierByObjective(type);
}

std::int32_t LevelScoreController::GetTotalScore(const GoalInfo& goals) const {
    const auto* multipliers = ScoreByGoal();
    if (!multipliers) return 0;
    std::int32_t total = 0;
    // Only the keys are used here; GetEarnedScore finds the multiplier again, and it is present
    // because the key comes from the same map.
    for (const auto& [type, multiplier] : *multipliers) total += GetEarnedScore(type, goals);
    return total;
}

const LevelScoreController::Multipliers* LevelScoreController::ScoreByGoal() const {
    // Multipliers given to the constructor win over the definitions. The pointer leads into this
    // object and must not outlive it.
    if (ownScoreByGoal) return &*ownScoreByGoal;
    const auto* defs = Core::DefsController::Instance();
    return defs ? &defs->DefsHolder().CustomerOrderDefs.ScoreByGoal : nullptr;
}

} // namespace Quarvel::Game
