/*
 * Answers whether a tutorial may start, from the player's current level or an upgrade's tier.
 * While the controller or records it needs do not exist, the answer is no.
 */
#include "tutorials/TutorConditions.h"

#include "core/persistence/MonetizationStates.h"
#include "game/upgrades/UpgradeSeams.h"
#include "meta/ProgressController.h"
#include "meta/upgrades/UpgradesController.h"

namespace Quarvel::Tutorials {

bool CurrentLevelIndexCondition::IsDone() {
    const auto* progress = Core::State::ProgressController::Instance();
    return progress && progress->LevelId() == levelId;
}

void CurrentUpgradeTierCondition::Awake() { upgradeId = Meta::UpgradesController::GetUpgradeIdByType(upgradeType); }

bool CurrentUpgradeTierCondition::IsDone() {
    // The condition can be asked before Awake has run, so the id is resolved here if still empty.
    if (upgradeId.empty()) Awake();
    auto* records = Game::UpgradeSeams::Records();
    if (!records) return false;
    const auto record = records->GetUpgradeData(upgradeId);
    // No record means false whatever the tier, -1 included.
    return record && record->Tier() == tier;
}

} // namespace Quarvel::Tutorials
