/*
 * Fills the detail card of the selected row and turns its taps into tier purchases and delivery
 * pay-offs. SetCard picks the locked, fully upgraded or purchasable look, and timer events then
 * swap the price block for the running delivery and back. The stored row pointer is the shared
 * state: purchases, pay-offs and event handlers read the item through it afresh, so they do
 * nothing until SetCard has been given a row with an item. The pay-off price follows the time left
 * in the last timer event, as the card runs no clock of its own.
 */
#include "ui/journal/JournalCard.h"

#include "core/components/LocaleUtils.h"
#include "core/persistence/MonetizationStates.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/BalanceController.h"
#include "meta/upgrades/UpgradesController.h"
#include "ui/journal/DeliveryAdsButton.h"
#include "ui/journal/JournalItem.h"
#include "ui/journal/JournalSpecsLayout.h"
#include "ui/journal/JournalTerms.h"
#include "ui/journal/JournalTimerBar.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

namespace {

void Show(const std::shared_ptr<Engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// One opener serves every card. As a function-local static it is constructed on first use, so it
// can be installed at any point of start-up.
std::function<void(const std::string&)>& ShopOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

void OpenShop(const std::string& source) {
    if (ShopOpener()) ShopOpener()(source);
    else Engine::Log::Info("JournalCard: no shop to open for '{0}'", source);
}

float TotalMinutes(Ostrel::State::Common::TimeDelta span) {
    // The division is done in double and keeps the fraction, so 90 seconds become 1.5 minutes
    // rather than 1.
    return static_cast<float>(static_cast<double>(span.Span) / Ostrel::State::Common::TimeDelta::TicksPerMinute);
}

} // namespace

void JournalCard::SetShopOpener(std::function<void(const std::string& source)> opener) { ShopOpener() = std::move(opener); }

// Points a cloned card at its own widgets. A new reference field needs a line here, or the clone
// goes on using the source card's object.
void JournalCard::RemapReferences(const Engine::UI::CloneMap& map) {
    title = map.Map(title);
    body = map.Map(body);
    upgradeRoot = map.Map(upgradeRoot);
    compositeCostTemplate = map.Map(compositeCostTemplate);
    freePriceTemplate = map.Map(freePriceTemplate);
    upgradeButton = map.Map(upgradeButton);
    deliveryTimerRoot = map.Map(deliveryTimerRoot);
    deliveryLabel = map.Map(deliveryLabel);
    upgradeCostCoins = map.Map(upgradeCostCoins);
    upgradeCostCryst = map.Map(upgradeCostCryst);
    deliveryRoot = map.Map(deliveryRoot);
    timerPlace = map.Map(timerPlace);
    payoffBtn = map.Map(payoffBtn);
    journalTimerBar = map.Map(journalTimerBar);
    instantDeliveryLabel = map.Map(instantDeliveryLabel);
    payoffBtnText = map.Map(payoffBtnText);
    adButton = map.Map(adButton);
    specLayout = map.Map(specLayout);
}

void JournalCard::Start() {
    // The listeners hold the card weakly. The card owns its buttons and the buttons own their
    // listeners, so a strong pointer would close a cycle and keep the card alive.
    std::weak_ptr<JournalCard> weak = SharedFromThis<JournalCard>();
    if (upgradeButton)
        upgradeButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Buy();
        });
    if (payoffBtn)
        payoffBtn->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Payoff();
        });
    if (adButton) adButton->Init(this);
}

void JournalCard::OnEnable() {
    // OnEnable can run many times, and the flag keeps it to one subscription. The counterpart is
    // OnDestroy, so a card that is merely hidden still follows its item.
    if (listening) return;
    listening = true;
    EventManager::Subscribe(this, &JournalCard::OnTimerChange);
    EventManager::Subscribe(this, &JournalCard::OnTierChange);
}

void JournalCard::OnDestroy() {
    if (!listening) return;
    listening = false;
    EventManager::Unsubscribe(this, &JournalCard::OnTimerChange);
    EventManager::Unsubscribe(this, &JournalCard::OnTierChange);
}

void JournalCard::SetCard(JournalItem* row) {
    // Stored even when the row is null or has no item: the old text then stays on the card, but
    // Buy and Payoff find no item and return.
    curItem = row;
    const auto item = row ? row->Item() : nullptr;
    if (!item) return;
    localePath = JournalTerms::LocalePath(item->Name);
    Utils::LocaleUtils::SetLocale(title, localePath + "Name");
    // All three blocks are hidden first because the branches below return early. Only the price
    // block can come back here; the delivery blocks wait for the next timer event.
    Show(upgradeRoot, false);
    Show(deliveryRoot, false);
    Show(timerPlace, false);
    auto* object = GetGameObject();
    auto parameters = object->GetComponent<Engine::LocalizationParamsManager>();
    if (!parameters) parameters = object->AddComponent<Engine::LocalizationParamsManager>();

    const std::int32_t count = item->TiersCount();
    if (item->IsJournalLocked()) {
        // The unlock level is shown one higher than it is stored, so 4 reads as 5. The parameter
        // is set before the term that is resolved with it.
        parameters->SetParameterValue("LEVEL", fmt::format("{0}", item->NextUnlockLevel() + 1), false);
        Utils::LocaleUtils::SetLocale(body, "Windows/Journal/Unlock", object);
        if (specLayout) specLayout->GetGameObject()->SetActive(false);
        return;
    }
    const std::int32_t tier = item->Tier();
    Utils::LocaleUtils::SetLocale(body, localePath + "Body");
    if (specLayout) {
        specLayout->GetGameObject()->SetActive(true);
        specLayout->Setup(*item, tier);
    }
    // Tiers count from 0: with four of them, tier 3 is the last and the price block stays hidden.
    // An empty list also stops here, before it is indexed.
    if (tier + 1 >= count || count == 0) return;
    Show(upgradeRoot, true);
    const auto& next = item->tiers[static_cast<std::size_t>(item->NextTier())];
    Show(instantDeliveryLabel, next.DeliveryTime == 0);
    Show(deliveryTimerRoot, next.DeliveryTime != 0);
    if (deliveryLabel) deliveryLabel->SetText(Ostrel::State::Common::TimeDelta::FromSec(static_cast<float>(next.DeliveryTimeMinutes())).Pretty());
    const bool free = next.PriceCoins == 0 && next.PriceCryst == 0;
    Show(freePriceTemplate, free);
    Show(compositeCostTemplate, !free);
    if (free) return;
    if (upgradeCostCoins) upgradeCostCoins->SetText(fmt::format("{0}", next.PriceCoins));
    if (upgradeCostCryst) {
        // Hides the label's parent, so whatever sits beside a zero amount goes with it. The coin
        // label has no such rule and shows its 0 next to a non-zero second price.
        if (auto* parent = upgradeCostCryst->GetGameObject()->Parent()) parent->SetActive(next.PriceCryst != 0);
        upgradeCostCryst->SetText(fmt::format("{0}", next.PriceCryst));
    }
}

void JournalCard::Buy() {
    const auto item = curItem ? curItem->Item() : nullptr;
    auto* balance = Core::State::BalanceController::Instance();
    auto* upgrades = Meta::UpgradesController::Instance();
    if (!item || !balance || !upgrades || item->tiers.empty()) return;
    const auto next = item->tiers[static_cast<std::size_t>(item->NextTier())];
    const Core::State::PriceInfo price(next.PriceCoins, next.PriceCryst);
    // Hard currency is checked first, as only a soft shortage can go to the exchange. For a price
    // of 500 soft and 12 hard, balances of 100 and 10 open the shop, 100 and 12 start the
    // exchange, and 500 and 12 raise the tier at once.
    if (balance->GetHardCurrency() < price.HardCurrency) {
        OpenShop("upgrade_buying");
        return;
    }
    const std::string name = item->Name;
    if (balance->GetSoftCurrency() < price.SoftCurrency) {
        // The callback keeps the name and tier by value and looks the controller up again, so it
        // depends neither on this card nor on the row still being selected.
        balance->TryExchangeCurrency(
            [name, next] {
                if (auto* controller = Meta::UpgradesController::Instance()) controller->RaiseTier(name, next);
            },
            price);
        return;
    }
    upgrades->RaiseTier(name, next);
}

void JournalCard::Payoff() {
    const auto item = curItem ? curItem->Item() : nullptr;
    auto* balance = Core::State::BalanceController::Instance();
    auto* upgrades = Meta::UpgradesController::Instance();
    if (!item || !balance || !upgrades) return;
    // Uses the same formula and the same stored span as the price label in OnTimerChange. An
    // exactly matching balance is enough; nothing is deducted here, the controller gets only the
    // item's name.
    if (balance->GetHardCurrency() >= Meta::UpgradesController::UpgradePayoffPrice(TotalMinutes(currentSpan))) upgrades->PayoffTimer(item->Name);
    else OpenShop("upgrade_delivery_buyout");
}

void JournalCard::OnTimerChange(const Events::Upgrades_TimerChange& event) {
    const auto item = curItem ? curItem->Item() : nullptr;
    // The event is not addressed to one card, so those for other items are dropped by name.
    if (!item || event.Name != item->Name) return;
    // With no tiers the total stays 0, which the timer bar takes as no progress to draw.
    std::int32_t total = 0;
    if (!item->tiers.empty()) total = item->tiers[static_cast<std::size_t>(item->NextTier())].DeliveryTimeMinutes();
    if (journalTimerBar) journalTimerBar->Set(event.Timer, total);
    currentSpan = event.Timer;
    // The delivery blocks and the price block exclude each other, and this flag decides between
    // them.
    Show(deliveryRoot, event.IsAvailable);
    Show(timerPlace, event.IsAvailable);
    Show(upgradeRoot, !event.IsAvailable);
    const std::int32_t price = Meta::UpgradesController::UpgradePayoffPrice(TotalMinutes(currentSpan));
    // The label is rewritten only when the price moves. The initial -1 differs from any real
    // price, so the first event fills it in.
    if (price != prevBuyOutPrice) {
        prevBuyOutPrice = price;
        if (payoffBtnText) payoffBtnText->SetText(fmt::format("{0}", price));
    }
}

// Reloads the whole card, since price, delivery time and bars all depend on the tier. If the tier
// just reached is the last, SetCard leaves the price block hidden.
void JournalCard::OnTierChange(const Events::Upgrades_UpgradeTierChange& event) {
    const auto item = curItem ? curItem->Item() : nullptr;
    if (!item || event.Name != item->Name) return;
    Show(timerPlace, false);
    SetCard(curItem);
}

} // namespace Quarvel::UI
