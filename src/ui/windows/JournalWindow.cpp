/*
 * Rebuilds the list of city upgrades on each Show, picks one row and shows its card. Rows move
 * between an active and a spare list instead of being destroyed, so the raw currentItem pointer
 * refers to a row the window still owns. Show selects before it shows, because the handler of the
 * window's show event scrolls to currentItem. The journal also listens for deliveries and asks the
 * upgrades controller to show the delivery window.
 */
#include "ui/windows/JournalWindow.h"

#include "engine/Application.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "events/WindowEvents.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/upgrades/RecommendationController.h"
#include "meta/upgrades/UpgradesController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalItem.h"

#include <algorithm>
#include <cmath>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

// The flag keeps a repeated enable from subscribing twice. The subscriptions end in OnDestroy, not
// on disable, so a hidden journal still hears of deliveries.
void JournalWindow::OnEnable() {
    if (listening) return;
    listening = true;
    EventManager::Subscribe(this, &JournalWindow::OnWindowShow);
    EventManager::Subscribe(this, &JournalWindow::OnUpgradeDelivered);
}

void JournalWindow::OnDestroy() {
    if (listening) {
        listening = false;
        EventManager::Unsubscribe(this, &JournalWindow::OnWindowShow);
        EventManager::Unsubscribe(this, &JournalWindow::OnUpgradeDelivered);
    }
}

void JournalWindow::Show(std::optional<Meta::UpgradeType> selectedItemType) {
    if (!initialized) {
        initialized = true;
        scrollRect = GetGameObject()->GetComponentInChildren<Engine::UI::ScrollRect>(true);
    }
    std::string selectedId;
    if (selectedItemType) selectedId = Meta::UpgradesController::GetUpgradeIdByType(*selectedItemType);
    else if (auto* recommendation = Meta::RecommendationController::Instance()) selectedId = recommendation->RecommendedUpgrade().value_or("");

    std::vector<std::shared_ptr<Game::UpgradeShop::Item>> items;
    if (const auto shop = Game::UpgradeSeams::CityShop()) {
        for (const auto& item : shop->Items())
            if (!item->hidden) items.push_back(item);
        const auto count = static_cast<std::int32_t>(shop->Items().size());
        // Locked items follow every open one, each group in shop order.
        std::stable_sort(items.begin(), items.end(), [count](const auto& a, const auto& b) {
            // Adding the full count lifts locked items over the open ones, provided ShopOrder
            // stays below it: with 10 items, a locked one of order 2 sorts as 12, after an open
            // one of order 7.
            return a->ShopOrder + (a->IsJournalLocked() ? count : 0) < b->ShopOrder + (b->IsJournalLocked() ? count : 0);
        });
    }

    auto* content = scrollRect && scrollRect->Content() ? scrollRect->Content()->GetGameObject() : GetGameObject();
    JournalItem* selected = nullptr;
    // Rows in use are refilled first, then spares, and only then is the template copied. With
    // neither a spare nor a template the list ends early.
    auto row = itemViewsActive.begin();
    for (const auto& item : items) {
        std::shared_ptr<JournalItem> view;
        if (row != itemViewsActive.end()) {
            view = *row++;
        } else {
            if (!itemViewsInactive.empty()) {
                view = itemViewsInactive.back();
                itemViewsInactive.pop_back();
            } else if (journalItem) {
                view = Engine::UI::Instantiate(*journalItem->GetGameObject(), content)->GetComponent<JournalItem>();
            }
            if (!view) break;
            itemViewsActive.push_back(view);
            row = itemViewsActive.end();
        }
        view->GetGameObject()->SetActive(true);
        view->GetGameObject()->SetName(item->Name);
        view->Set(item, this);
        if (item->Name == selectedId) selected = view.get();
    }
    // Rows behind the last one used go back to the spares, from the end.
    while (itemViewsActive.size() > items.size()) {
        auto spare = itemViewsActive.back();
        itemViewsActive.pop_back();
        spare->GetGameObject()->SetActive(false);
        itemViewsInactive.push_back(spare);
    }
    // A wanted id that has no row, such as a hidden item's, falls back to the first row.
    if (selected) SwitchItem(selected, true, true);
    else if (!itemViewsActive.empty()) SwitchItem(itemViewsActive.front().get(), true, false);
    if (auto window = controller()) window->Show();
}

void JournalWindow::SwitchItem(JournalItem* item, bool instantSwitchOff, bool instantSwitchOn) {
    if (!item) return;
    // Every row is released before the chosen one is blocked; the other order would release the
    // chosen row too.
    for (const auto& row : itemViewsActive) row->Block(false, instantSwitchOff);
    item->Block(true, instantSwitchOn);
    currentItem = item;
    if (cardItem) cardItem->SetCard(item);
    EventManager::Fire(Journal_ItemSwitched(item));
}

// Scrolls the target towards the middle of the viewport, within the ends of the content. With a
// viewport 600 high, a row at y -900 gives e = 600; content 1500 high allows up to 900, so 600
// stays, while content 1000 high limits it to 400.
void JournalWindow::SnapTo(const std::shared_ptr<Engine::UI::RectTransform>& target) {
    if (!scrollRect || !target) return;
    const auto content = scrollRect->Content();
    if (!content) return;
    auto* viewport = content->GetGameObject()->Parent();
    const float h = viewport ? Engine::UI::RectTransform::Of(viewport)->Size().y : 0.0f;
    // The target's place inside the content (rows hang downwards from its top).
    float e = -target->AnchoredPosition().y - 0.5f * h;
    if (std::fabs(content->AnchoredPosition().y - e) < 0.1f) return;
    // Despite its name, this value is used as the tween's duration, not as a speed.
    float duration = autoScrollMaxSpeed;
    // A row too near the top to be centred sends the list straight to 0, with no time spent
    // scrolling.
    if (e < 0) {
        e = 0;
        duration = 0;
    } else {
        e = std::min(e, std::max(0.0f, content->Size().y - h));
    }
    std::weak_ptr<Engine::UI::ScrollRect> view = scrollRect;
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    // Vertical scrolling is off during the tween, so that dragging does not fight it, and comes
    // back on afterwards.
    sequence->AppendCallback([view] {
        if (auto v = view.lock()) v->SetVertical(false);
    });
    sequence->Append(Engine::Motion::UiTweens::AnchorPosYTo(content, e, duration));
    sequence->AppendCallback([view] {
        if (auto v = view.lock()) v->SetVertical(true);
    });
    sequence->SetUnscaledTime();
    sequence->Play();
}

Engine::Routine JournalWindow::LobbyJournalStep(bool lobbyTutorialRan) {
    auto* upgrades = Meta::UpgradesController::Instance();
    Meta::UpgradeType type{};
    if (lobbyTutorialRan || !upgrades || !upgrades->HasAnyNonPresentedUpgrade(type)) co_return;
    co_await WindowManager::EnqueueWindowCoroutine<JournalWindow>([type](JournalWindow& window) { window.Show(type); });
}

void JournalWindow::OnWindowShow(const Events::Window_Show& event) {
    // Show events of other windows arrive here too, and must not scroll this list.
    if (event.Window != controller().get() || !currentItem) return;
    SnapTo(Engine::UI::RectTransform::Of(*currentItem->GetGameObject()));
}

void JournalWindow::OnUpgradeDelivered(const Events::Upgrades_UpgradeDelivered&) {
    if (auto* upgrades = Meta::UpgradesController::Instance()) upgrades->TryShowDeliveryWindow(Engine::Application::Instance().Routines());
}

} // namespace Quarvel::UI
