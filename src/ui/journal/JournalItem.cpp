/*
 * Draws one journal row and keeps its tier marks in step with timer, tier and recommendation
 * events. Set has to come first: it binds the item and the window and creates the marks, and until
 * then the event handlers leave the row alone. A timer event lights and blinks the mark of the
 * tier under way; the tier event stops the blinking and runs Set again to redraw from the item.
 * Marks and the tap listener are created on demand and kept for later items.
 */
#include "ui/journal/JournalItem.h"

#include "core/components/LocaleUtils.h"
#include "core/persistence/MonetizationStates.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/upgrades/RecommendationController.h"
#include "ui/journal/JournalTerms.h"
#include "ui/windows/JournalWindow.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

namespace {

void Show(const std::shared_ptr<Engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// A missing controller and an empty recommendation both count as not recommended.
bool IsRecommended(const std::string& name) {
    auto* recommendation = Meta::RecommendationController::Instance();
    const auto id = recommendation ? recommendation->RecommendedUpgrade() : std::nullopt;
    return id && *id == name;
}

// Reads the language direction at the moment of the call, which is why both OnEnable and Set
// repeat it.
void Align(const std::shared_ptr<Engine::UI::Text>& label) {
    if (label)
        label->SetAlignment(Engine::LocalizationManager::Instance().IsRightToLeft() ? Engine::UI::TextAnchor::UpperRight
                                                                                    : Engine::UI::TextAnchor::UpperLeft);
}

} // namespace

void JournalItem::RemapReferences(const Engine::UI::CloneMap& map) {
    titleLabel = map.Map(titleLabel);
    lockObject = map.Map(lockObject);
    selected = map.Map(selected);
    upgsLayout = map.Map(upgsLayout);
    upgSample = map.Map(upgSample);
    recommended = map.Map(recommended);
    maxRate = map.Map(maxRate);
    // The clone must not keep the source's button or marks. Clearing btn also makes RowButton
    // attach a tap listener of the clone's own.
    btn = nullptr;
    upgToggles.clear();
}

std::shared_ptr<Engine::UI::Button> JournalItem::RowButton() {
    // A filled btn also means that the listener is attached, so it is added once however often
    // this is called. Without a Button component each call looks again and returns null.
    if (!btn) {
        btn = GetComponent<Engine::UI::Button>();
        if (btn) {
            std::weak_ptr<JournalItem> weak = SharedFromThis<JournalItem>();
            btn->OnClick.AddListener([weak] {
                auto self = weak.lock();
                if (self && self->window) self->window->SwitchItem(self.get(), false, false);
            });
        }
    }
    return btn;
}

void JournalItem::OnEnable() {
    Align(titleLabel);
    if (listening) return;
    listening = true;
    EventManager::Subscribe(this, &JournalItem::OnTimerChange);
    EventManager::Subscribe(this, &JournalItem::OnTierChange);
    EventManager::Subscribe(this, &JournalItem::OnRecommendationUpdated);
}

// A disabled row no longer hears events, so its marks stay as they were until Set runs or a later
// event arrives.
void JournalItem::OnDisable() {
    if (!listening) return;
    listening = false;
    EventManager::Unsubscribe(this, &JournalItem::OnTimerChange);
    EventManager::Unsubscribe(this, &JournalItem::OnTierChange);
    EventManager::Unsubscribe(this, &JournalItem::OnRecommendationUpdated);
}

void JournalItem::Set(std::shared_ptr<Game::UpgradeShop::Item> shopItem, JournalWindow* owner) {
    item = std::move(shopItem);
    window = owner;
    if (!item) return;
    auto button = RowButton();
    if (button) {
        button->SetEnabled(true);
        // Block makes the selected row's button non-interactable, so that state tells here whether
        // the row is selected.
        Show(selected, !button->Interactable());
    }
    if (upgSample) upgSample->GetGameObject()->SetActive(false);
    const bool locked = item->IsJournalLocked();
    const std::int32_t tier = item->Tier();
    // Tier 0 is the starting state and has no mark: four tiers give three marks. The lower bound
    // keeps an empty item from giving -1.
    const std::int32_t marks = std::max(0, item->TiersCount() - 1);
    Show(lockObject, locked);
    Show(upgsLayout, !locked && tier < marks);
    Show(recommended, IsRecommended(item->Name));
    if (titleLabel) {
        titleLabel->SetText(item->Name);
        Utils::LocaleUtils::SetLocale(titleLabel, JournalTerms::ItemTerm(item->Name, "Name"));
        Align(titleLabel);
    }
    // Marks are only ever added. After an item with five tiers, one with three reuses the four
    // marks and the loop below hides the last two. A copy without a Toggle is stored as null, so
    // the loop still ends and readers must check.
    while (upgSample && upgsLayout && static_cast<std::int32_t>(upgToggles.size()) < marks) {
        auto copy = Engine::UI::Instantiate(*upgSample->GetGameObject(), upgsLayout.get());
        copy->SetName("Tier" + std::to_string(upgToggles.size() + 1));
        upgToggles.push_back(copy->GetComponent<Engine::UI::Toggle>());
    }
    for (std::int32_t d = 0; d < static_cast<std::int32_t>(upgToggles.size()); ++d) {
        const auto& mark = upgToggles[static_cast<std::size_t>(d)];
        if (!mark) continue;
        mark->GetGameObject()->SetActive(d < marks);
        // Tier 2 lights marks 0 and 1. Setting them without notification keeps a redraw from
        // looking like a user's toggle.
        mark->SetIsOnWithoutNotify(d < tier);
        if (d < tier)
            if (auto check = mark->GetGraphic()) check->SetColor(Engine::Color{1, 1, 1, 1});
    }
    Show(maxRate, tier >= marks);
}

// Blocking is how a row is shown as selected: it stops taking taps, shows its highlight and slides
// 30 units aside. Unscaled time lets the slide run while game time is paused.
void JournalItem::Block(bool block, bool instantTransition) {
    auto button = RowButton();
    if (!button) return;
    button->SetInteractable(!block);
    Show(selected, block);
    if (auto target = button->TargetGraphic()) {
        auto rect = Engine::UI::RectTransform::Of(*target->GetGameObject());
        Engine::Motion::UiTweens::LocalMoveXTo(rect, block ? 30.0f : 0.0f, instantTransition ? 0.0f : 0.2f)->SetUnscaledTime();
    }
}

void JournalItem::SetBlinking(const std::shared_ptr<Engine::UI::Toggle>& mark, bool blinking) {
    if (auto animator = mark->GetComponent<Engine::Motion::Animator>()) animator->SetBool(BlinkingParameter, blinking);
}

void JournalItem::OnTimerChange(const Events::Upgrades_TimerChange& event) {
    if (!item || event.Name != item->Name) return;
    const std::int32_t tier = item->Tier();
    // The current tier is the index of the next tier's mark: at tier 1, mark 1 is the second one,
    // for tier 2.
    if (tier < 0 || tier >= static_cast<std::int32_t>(upgToggles.size())) return;
    const auto& mark = upgToggles[static_cast<std::size_t>(tier)];
    // Timer events repeat. Once the mark is lit, later ones stop here and the blinking is started
    // only once.
    if (!mark || mark->IsOn()) return;
    // The tier on its way blinks.
    mark->SetIsOnWithoutNotify(true);
    SetBlinking(mark, true);
}

void JournalItem::OnTierChange(const Events::Upgrades_UpgradeTierChange& event) {
    if (!item || event.Name != item->Name) return;
    // Relies on the item's tier being raised before the event: a new tier of 2 gives mark 1, the
    // one OnTimerChange lit while the tier was 1.
    const std::int32_t index = item->Tier() - 1;
    if (index >= 0 && index < static_cast<std::int32_t>(upgToggles.size())) {
        const auto& mark = upgToggles[static_cast<std::size_t>(index)];
        if (mark) {
            // Set does not touch the animator, so the blinking has to be ended here.
            SetBlinking(mark, false);
            if (auto check = mark->GetGraphic()) check->SetColor(Engine::Color{1, 1, 1, 1});
        }
    }
    Set(item, window);
}

void JournalItem::OnRecommendationUpdated(const Events::Upgrades_RecommendationUpdated& event) {
    // Each event concerns every row: the one named gains the badge and the others lose theirs.
    if (item) Show(recommended, event.Name == item->Name);
}

} // namespace Quarvel::UI
