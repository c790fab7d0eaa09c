/*
 * Shows a lost level's results against its goals and decides how the scene goes on. Show fills the
 * rows, and the buttons either hide the window or open the journal. The restart itself hangs on
 * the window's hide event, heard between OnEnable and OnDisable, and retryRequested carries the
 * player's choice to it.
 */
#include "ui/windows/levelflow/RetryLevelWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "meta/LivesController.h"
#include "meta/upgrades/UpgradesController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/RemainingObjective.h"
#include "ui/windows/JournalWindow.h"
#include "ui/windows/levelflow/LevelFlowRows.h"

namespace Quarvel::UI {

namespace {
using Ostrel::Events::EventManager;
} // namespace

void RetryLevelWindow::OnEnable() { EventManager::Subscribe(this, &RetryLevelWindow::OnWindowHide); }
void RetryLevelWindow::OnDisable() { EventManager::Unsubscribe(this, &RetryLevelWindow::OnWindowHide); }

void RetryLevelWindow::Start() {
    std::weak_ptr<RetryLevelWindow> weak = SharedFromThis<RetryLevelWindow>();
    if (tryAgainButton)
        tryAgainButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->TryAgain();
        });
    if (toJournalButton)
        toJournalButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->ToJournal();
        });
}

std::int32_t RetryLevelWindow::Achieved(ObjectiveType type) {
    // Read from the live controllers at the time of the call; a missing controller or an unlisted
    // objective counts as 0.
    const auto* orders = Game::OrdersController::Instance();
    switch (type) {
    case ObjectiveType::CLIENTS:
        return orders ? orders->ServedClients : 0;
    case ObjectiveType::LIKES:
        return orders ? orders->LikesCount : 0;
    case ObjectiveType::EMOJI:
        return orders ? orders->PositiveEmojiCount : 0;
    case ObjectiveType::SCORE: {
        const auto* score = Game::LevelScoreController::Instance();
        return score ? score->GetCurScore() : 0;
    }
    default:
        return 0;
    }
}

void RetryLevelWindow::Show(const Core::Defs::LevelInfo& levelInfo) {
    // A new showing starts as "back to the lobby" until try again is pressed.
    retryRequested = false;
    if (auto window = controller()) window->Show();
    if (heartMainImage) {
        const auto* lives = Core::State::LivesController::Instance();
        heartMainImage->SetSprite(lives && lives->IsUnlimited() ? unlimitedLivesSprite : brokenHeartSprite);
    }
    for (const auto& [type, goal] : levelInfo.Goals.ObjectiveDict()) {
        // With a goal of 10 clients and 7 served this is Init(true, 7, 10); a goal of 0 gives
        // false first.
        LevelFlowRows::Find(objectiveSettings, type)->Init(goal > 0, Achieved(type), goal);
    }
}

void RetryLevelWindow::TryAgain() {
    // Set before Hide, because the hide event reads it to choose between a retry and the lobby.
    retryRequested = true;
    if (auto window = controller()) window->Hide();
}

void RetryLevelWindow::ToJournal() {
    if (GetGameObject()->ActiveInHierarchy()) StartRoutine(JournalRoutine());
}

Engine::Routine RetryLevelWindow::JournalRoutine() {
    // The journal waits until the delivery routine has ended; without an upgrades controller it
    // opens at once.
    if (auto* upgrades = Meta::UpgradesController::Instance()) {
        auto delivery = upgrades->TryShowDeliveryWindowCoroutine();
        co_await std::move(delivery);
    }
    WindowManager::ShowWindow<JournalWindow>([](JournalWindow& journal) { journal.Show(); });
}

void RetryLevelWindow::OnWindowHide(const Events::Window_Hide& e) {
    const auto window = controller();
    // Other windows' hide events arrive here too, so the sender is compared with this window's
    // controller. The flag lets one window object ask for one restart at most.
    if (!window || e.Window != window.get() || restarted) return;
    // Whichever way it closed, the scene goes on from a reload.
    restarted = true;
    if (auto* level = Game::LevelController::Instance()) level->RestartLobby(retryRequested);
}

} // namespace Quarvel::UI
