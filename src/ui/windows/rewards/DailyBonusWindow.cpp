/*
 * Fills the calendar from the bonus definitions and the player's tier, then takes the gift once
 * per showing. Show stores bonusTier and clears onceClicked; GainReward sets that flag and uses
 * the same tier to pick the item that plays its collect animation. The command creator leads to
 * GainReward too, so both ways in share one guard.
 */
#include "ui/windows/rewards/DailyBonusWindow.h"

#include "core/config/defs/DefsController.h"
#include "engine/motion/Animator.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "meta/rewards/DailyBonusController.h"
#include "ui/WindowController.h"
#include "ui/windows/rewards/CallbackCommandCreator.h"
#include "ui/windows/rewards/DailyBonusRewardItem.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void DailyBonusWindow::Awake() {
    AWindow::Awake();
    EventManager::Subscribe(this, &DailyBonusWindow::HandleWindowShow);
    // The creator and its commands hold weak references: the window owns the creator, so a strong
    // one would form a cycle and keep the window alive.
    std::weak_ptr<DailyBonusWindow> weak = SharedFromThis<DailyBonusWindow>();
    _commandCreator = std::make_shared<CallbackCommandCreator>([weak]() -> ICommandCreator::Command {
        return [weak] {
            if (auto self = weak.lock()) self->GainReward();
        };
    });
}

void DailyBonusWindow::OnDestroy() { EventManager::Unsubscribe(this, &DailyBonusWindow::HandleWindowShow); }

void DailyBonusWindow::HandleWindowShow(const Events::Window_Show& e) {
    if (e.Window && e.Window->Type == WindowType::DailyBonusWindow && animator) animator->SetTrigger("Show");
}

void DailyBonusWindow::Show() {
    onceClicked = false;
    const auto* daily = Core::State::DailyBonusController::Instance();
    bonusTier = daily ? daily->RewardBonusTier() : 0;
    const auto* defs = Core::DefsController::Instance();
    if (defs) {
        const auto& tiers = defs->DefsHolder().DailyBonusDefs.Tiers();
        for (std::size_t i = 0; i < rewardItems.size() && i < tiers.size(); ++i) {
            const int index = static_cast<int>(i);
            // With bonusTier 2, items 0 and 1 are ticked and item 2 is highlighted as day 3. A
            // tier beyond the last item ticks them all and highlights none.
            if (rewardItems[i]) rewardItems[i]->Set(tiers[i], index < bonusTier, index == bonusTier, index + 1);
        }
    }
    if (auto window = controller()) window->Show();
}

void DailyBonusWindow::GainReward() {
    if (onceClicked) return;
    // Set before the bonus is asked for, so a second tap during the animation cannot ask again;
    // Show clears it.
    onceClicked = true;
    auto* daily = Core::State::DailyBonusController::Instance();
    const auto info = daily ? daily->GainBonus() : std::nullopt;
    // Nothing taken (already collected): the window closes instead of waiting for a collect animation.
    if (!info) {
        if (auto window = controller()) window->Hide();
        return;
    }
    const auto index = static_cast<std::size_t>(bonusTier);
    if (index < rewardItems.size() && rewardItems[index]) rewardItems[index]->Collect(*info);
}

} // namespace Quarvel::UI
