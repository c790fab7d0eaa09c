#include "ui/windows/levelflow/WinWindowGoalsHolder.h"

#include "game/level/LevelScoreController.h"
#include "ui/widgets/WinWindowGoal.h"

namespace Quarvel::UI {

void WinWindowGoalsHolder::Init(const Core::Defs::GoalInfo& goals) {
    const auto* score = Game::LevelScoreController::Instance();
    for (const auto& [type, row] : goalsDict) {
        // The score row and the rows after it keep their authored look.
        if (type == ObjectiveType::SCORE) break;
        if (!row) continue;
        const bool active = goals.GetGoalValueByType(type) > 0;
        row->Init(active, score ? score->GetEarnedScore(type, goals) : 0, score ? score->GetEarnedValue(type, goals) : 0);
    }
}

} // namespace Quarvel::UI
