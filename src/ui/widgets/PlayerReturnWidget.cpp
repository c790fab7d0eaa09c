/*
 * Keeps a lobby entry visible only while the returning-player campaign is unlocked and in
 * progress. The start and finish events both lead to Refresh, which reads the controller's state
 * afresh and not the event's content.
 */
#include "ui/widgets/PlayerReturnWidget.h"

#include "engine/GameObject.h"
#include "events/EventManager.h"
#include "events/RewardEvents.h"
#include "meta/rewards/PlayerReturnController.h"
#include "ui/WindowManager.h"
#include "ui/windows/rewards/PlayerReturnWindows.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void PlayerReturnWidget::Awake() {
    EventManager::Subscribe(this, &PlayerReturnWidget::HandleStart);
    EventManager::Subscribe(this, &PlayerReturnWidget::HandleFinish);
    _subscribed = true;
    // Sets the initial visibility, since the campaign may have started before this widget
    // subscribed.
    Refresh();
}

// Unsubscribing waits for destruction and not for disabling: Refresh switches off the widget's own
// object, and the start event must still reach it to show it again.
void PlayerReturnWidget::OnDestroy() {
    if (!_subscribed) return;
    EventManager::Unsubscribe(this, &PlayerReturnWidget::HandleStart);
    EventManager::Unsubscribe(this, &PlayerReturnWidget::HandleFinish);
}

void PlayerReturnWidget::HandleStart(const Events::PlayerReturn_Start&) { Refresh(); }
void PlayerReturnWidget::HandleFinish(const Events::PlayerReturn_Finish&) { Refresh(); }

void PlayerReturnWidget::Refresh() {
    const auto* returning = Core::State::PlayerReturnController::Instance();
    GetGameObject()->SetActive(returning && !returning->IsLocked() && returning->InProgress());
}

void PlayerReturnWidget::OnPointerClick(Engine::UI::PointerEventData& /*data*/) {
    WindowManager::ShowWindow<PlayerReturnProgressWindow>([](PlayerReturnProgressWindow& window) { window.Show(); });
}

} // namespace Quarvel::UI
