#pragma once

#include "core/AController.h"
#include "core/config/defs/GoalInfo.h"
#include "core/utils/OrderedMap.h"
#include "meta/LockId.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Quarvel::Game {

// The level's score and what each objective of the level is worth in coins. Level scope:
// one per scene.
class LevelScoreController final : public Core::AController<LevelScoreController> {
public:
    using ObjectiveType = Core::Defs::ObjectiveType;
    using GoalInfo = Core::Defs::GoalInfo;

    using Multipliers = Core::Utils::OrderedMap<ObjectiveType, std::int32_t>;

    // Reads the multipliers of the customer-order definitions.
    LevelScoreController() = default;
    // With its own multipliers, in place of the definitions' (tools, tests).
    explicit LevelScoreController(Multipliers scoreByGoal) : ownScoreByGoal(std::move(scoreByGoal)) {}

    void SetScore(std::int32_t score);
    // Doubled while the DoubleIncome booster is active.
    void AddScore(std::int32_t score);
    void SubScore(std::int32_t score);
    std::int32_t GetCurScore() const { return curScore; }

    // Throws std::out_of_range for an objective without a multiplier in the definitions.
    std::int32_t GetScoreMultiplierByObjective(ObjectiveType type) const;
    static std::optional<Core::State::LockId> GetLockIdByObjective(ObjectiveType type);
    bool IsUnocked(ObjectiveType type) const;
    std::int32_t GetEarnedValue(ObjectiveType type, const GoalInfo& goals) const;
    std::int32_t GetEarnedScore(ObjectiveType type, const GoalInfo& goals) const;
    // Over the multipliers' objectives, in their written order.
    std::int32_t GetTotalScore(const GoalInfo& goals) const;

private:
    void ChangeScore(std::int32_t score);
    // Null while there are no definitions.
    const Multipliers* ScoreByGoal() const;

    std::int32_t curScore = 0;
    std::optional<Multipliers> ownScoreByGoal;
};

} // namespace Quarvel::Game
