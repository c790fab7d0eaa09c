/*
 * Plays the lobby's reward steps one after another: the returning-player activity, the daily
 * bonus, then the chapter chest. Each step is awaited before the next is looked up, and a step
 * with nothing to show is skipped.
 */
#include "ui/widgets/RewardLobbySteps.h"

#include "meta/rewards/DailyBonusController.h"
#include "meta/rewards/PlayerReturnController.h"
#include "ui/widgets/ChapterChestWidget.h"

namespace Quarvel::UI {

using Core::State::DailyBonusController;
using Core::State::PlayerReturnController;

Engine::Routine RewardLobbySteps::Run(std::weak_ptr<ChapterChestWidget> chestWidget) {
    // The game state comes after the consent step; the steps wait for it.
    co_await Engine::WaitUntil{[] { return DailyBonusController::Instance() && PlayerReturnController::Instance(); }};
    Engine::Routine activity;
    if (auto* returning = PlayerReturnController::Instance(); returning && returning->TryGetActivity(activity)) co_await std::move(activity);
    if (auto* daily = DailyBonusController::Instance(); daily && daily->TryGetActivity(activity)) co_await std::move(activity);
    if (auto widget = chestWidget.lock()) co_await widget->Play();
}

void RewardLobbySteps::Start() {
    // The lambda captures nothing on purpose: the temporary closure dies before the routine ends,
    // whereas parameters are copied into the coroutine's own frame.
    StartRoutine([](RewardLobbySteps* self, std::weak_ptr<ChapterChestWidget> widget) -> Engine::Routine {
        co_await Run(std::move(widget));
        self->_done = true;
    }(this, chestWidget));
}

} // namespace Quarvel::UI
