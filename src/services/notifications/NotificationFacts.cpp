/*
 * Takes a snapshot of the live controllers, so that the scheduler can work from plain values. Each
 * missing controller leaves its fields at their defaults; without lives, for example, 0 of 0
 * counts as full and no lives notification is scheduled.
 */
#include "services/notifications/NotificationFacts.h"

#include "engine/Application.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"
#include "meta/upgrades/UpgradesController.h"

namespace Quarvel::State::Notifications {

NotificationFacts NotificationFacts::FromGame() {
    namespace S = Core::State;
    NotificationFacts facts;
    facts.Now = Engine::Application::Instance().Clock().UtcNow();
    if (const auto* lives = S::LivesController::Instance()) {
        facts.Lives = lives->Lives();
        facts.MaxLives = lives->MaxLives();
        facts.LifeRestoreTime = std::chrono::milliseconds{lives->LiveRestoreTime().MsLong()};
    }
    if (const auto* upgrades = Meta::UpgradesController::Instance()) {
        for (const auto& [name, upgrade] : upgrades->GetAllUpgrades()) {
            // Idle and finished timers are left out, so each entry in Deliveries stands for one
            // still running. The scheduler relies on this when it counts deliveries to group them.
            if (!upgrade || !upgrade->Timer.IsActive() || upgrade->Timer.IsComplete()) continue;
            facts.Deliveries.emplace_back(upgrade->Timer.NextTickDelta().MsLong());
        }
    }
    if (const auto* locks = S::LocksController::Instance()) {
        facts.DailyBonusUnlocked = locks->IsUnlocked(S::LockId::DailyBonus);
        facts.PlayerReturnUnlocked = locks->IsUnlocked(S::LockId::PlayerReturn);
    }
    if (const auto* progress = S::ProgressController::Instance()) facts.Level = progress->GetCurrentLevelIndex();
    return facts;
}

} // namespace Quarvel::State::Notifications
