/*
 * Fills an offer's view, follows its remaining time and handles giving it up. Init does the whole
 * setup and reads the offer unchecked, so it has to be given one. An offer with a lifetime is then
 * driven by timer events, which OnTimer filters and turns into label updates, the hurry sticker or
 * Expire. The window is held weakly, and both expiry and cancelling hide the view through it.
 */
#include "ui/windows/offers/OfferView.h"

#include "core/components/LocaleUtils.h"
#include "core/components/ObjectPool.h"
#include "core/config/OffersVisual.h"
#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/OfferEvents.h"
#include "events/WindowEvents.h"
#include "meta/BalanceController.h"
#include "meta/OffTimer.h"
#include "meta/RewardsController.h"
#include "meta/offers/OffersController.h"
#include "meta/purchases/PurchasesController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsUtils.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/PrettyTimerWithLetters.h"
#include "ui/widgets/PurchaseButton.h"
#include "ui/windows/offers/OfferLayoutFitter.h"
#include "ui/windows/offers/OfferPayoutItem.h"
#include "ui/windows/offers/OfferRejectWindow.h"

#include <fmt/format.h>

#include <string>

namespace Quarvel::UI {

using Core::State::RewardType;
using Core::State::StickerType;
using Core::Utils::EnumTraits;
using Ostrel::Events::EventManager;

namespace {

// Two hours, 7200 seconds; with less than that left the hurry sticker comes on.
constexpr std::int64_t HurrySeconds = 2 * 60 * 60;

// The purchases controller is asked only when there is no offers controller, not when that one's
// visual is null. Payouts cope with a null result by passing empty sprite names.
std::shared_ptr<Quarvel::Configs::OffersVisual> CurrentVisual() {
    if (auto* offers = Core::State::OffersController::Instance()) return offers->OffersVisual();
    if (auto* purchases = Core::State::PurchasesController::Instance()) return purchases->Offers().OffersVisual();
    return nullptr;
}

} // namespace

void OfferView::Init(OfferPtr offer_, std::shared_ptr<WindowController> window_, const std::string& source) {
    offer = std::move(offer_);
    window = window_;
    // The visual, the pool and the fitter's item size have to be in place before SetPayouts, which
    // draws on all three.
    offersVisual = CurrentVisual();
    payoutPool = GetGameObject()->GetComponent<ObjectPool>();
    if (purchaseButton) purchaseButton->SetOffer(offer, source);
    if (layoutFitter) layoutFitter->SetSize(ItemSize, ItemSize);
    SetStickers();
    SetPayouts();
    SendAnalytics(source);
    if (title) Quarvel::Utils::LocaleUtils::SetLocale(title, "Monetization/Title/" + offer->OfferId);
    // With the timer, its background or the lifetime missing, nothing is subscribed, and the
    // background, if there is one, is hidden.
    if (timer && timerBackground && offer->Lifetime > 0) {
        timerBackground->SetActive(true);
        SetTimer(offer);
    } else if (timerBackground) {
        timerBackground->SetActive(false);
    }
    if (cancelButton) {
        cancelButton->OnClick.RemoveAllListeners();
        std::weak_ptr<OfferView> weak = SharedFromThis<OfferView>();
        cancelButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnCancel();
        });
    }
    // Sets off the animation helpers that listen for this name.
    EventManager::Fire(Events::Animation_Glint(GlintStart));
}

void OfferView::SetStickers() {
    for (const auto& [kind, sticker] : StickersDict) {
        if (!sticker) continue;
        sticker->SetActive(offer->HasSticker(kind));
        if (sticker->ChildCount() > 0) {
            // The label is looked for on the first child alone; a sticker without one there keeps
            // its authored text.
            if (auto label = sticker->Child(0)->GetComponent<Engine::UI::Text>())
                Quarvel::Utils::LocaleUtils::SetLocale(label, "Windows/Offers/" + EnumTraits<StickerType>::ToString(kind));
        }
    }
    if (!saleObject) return;
    // Without a discount the sale object is hidden. A discount of 30 stores "30" under SALE before
    // the label's term is set.
    if (offer->Discount <= 0) {
        saleObject->SetActive(false);
        return;
    }
    saleObject->SetActive(true);
    auto parameters = saleObject->GetComponent<Engine::LocalizationParamsManager>();
    if (!parameters) parameters = saleObject->AddComponent<Engine::LocalizationParamsManager>();
    parameters->SetParameterValue("SALE", std::to_string(offer->Discount), false);
    if (auto label = saleObject->GetComponent<Engine::UI::Text>()) Quarvel::Utils::LocaleUtils::SetLocale(label, "Windows/Offers/Sale");
}

void OfferView::AddPayout(const std::string& amount, const std::string& term, const std::string& sprite) {
    if (!payoutPool) {
        Engine::Log::Error("OfferView.SetPayouts() no payout pool on '{0}'", GetGameObject()->Name());
        return;
    }
    auto item = payoutPool->Get();
    if (!item) return;
    // Filled before it is activated, so it doesn't appear with old contents.
    if (auto payout = item->GetComponent<OfferPayoutItem>()) payout->Set(amount, term, sprite);
    item->SetActive(true);
    if (layoutFitter) layoutFitter->Fit(item);
}

void OfferView::SetPayouts() {
    const int crystals = offer->Reward.GetHardCurrency();
    // Crystals come first and as a bare number: 500 of them read "500", while 3 of another reward
    // read "x3".
    if (crystals > 0)
        AddPayout(fmt::format("{0}", crystals), "Tooltips/Crystals", offersVisual ? offersVisual->crystalsConsumablesIcons.Big : std::string());
    for (const auto& [kind, count] : offer->Reward.Items()) {
        // Already added above; without this skip crystals would show twice.
        if (kind == RewardType::HARD_CURRENCY) continue;
        std::string sprite;
        if (offersVisual) {
            // A kind without icons leaves the name empty, and the item then keeps its own picture.
            if (const auto* icons = offersVisual->boostersConsumablesIcons.Find(kind)) sprite = icons->Big;
        }
        AddPayout(fmt::format("x{0}", count), Core::State::RewardsController::GetTooltipTerm(kind), sprite);
    }
}

void OfferView::SendAnalytics(const std::string& source) {
    if (!analytics) return;
    using P = Quarvel::Utils::AnalyticsUtils::Parameter;
    const auto* balance = Core::State::BalanceController::Instance();
    Services::AnalyticsParams parameters;
    parameters.Set(P::OfferId, offer->OfferId);
    parameters.Set(P::OfferType, std::string(Quarvel::Utils::AnalyticsUtils::Value::OfferTypeInApp));
    // Without a balance controller the event still goes out, with balances of 0.
    parameters.Set(P::BalanceSoft, static_cast<std::int64_t>(balance ? balance->GetSoftCurrency() : 0));
    parameters.Set(P::BalanceHard, static_cast<std::int64_t>(balance ? balance->GetHardCurrency() : 0));
    parameters.Set(P::OfferSource, source);
    analytics->OfferWindowShow(parameters);
}

void OfferView::SetTimer(const OfferPtr&) {
    if (!timer) return;
    timer->GetGameObject()->SetActive(true);
    counting = true;
    // The offer may be driven by either kind of timer, so both events are followed and OnTimer
    // sorts out those that concern it.
    EventManager::Subscribe(this, &OfferView::OnCyclicTimer);
    EventManager::Subscribe(this, &OfferView::OnLoseTimer);
}

void OfferView::OnCyclicTimer(const Events::Offer_CyclicTimerChange& event) { OnTimer(event.Offer, event.Timer); }

void OfferView::OnLoseTimer(const Events::Offer_LoseTimerChange& event) { OnTimer(event.Offer, event.Timer); }

// Both timer events end up here. The same offer object matches at once; a different object matches
// only when its id and type are both equal.
void OfferView::OnTimer(const Core::State::Offer* eventOffer, const Core::State::OffTimer* eventTimer) {
    if (!eventOffer || !eventTimer || !timer || !offer) return;
    // Another slot's offer (the lose offer under a cyclic view) says nothing about this one.
    if (eventOffer != offer.get() && (eventOffer->OfferId != offer->OfferId || eventOffer->OfferType != offer->OfferType)) return;
    // A timer that no longer ticks ends the offer, before any sticker or label update.
    if (!eventTimer->IsTicking()) {
        Expire();
        return;
    }
    const auto left = eventTimer->TimeLeft();
    // Integer division gives whole seconds: 7199.9 left counts as 7199 and shows the sticker, 7200
    // does not. Whether the offer itself lists that sticker plays no part.
    if (left.Span / Ostrel::State::Common::TimeDelta::TicksPerSecond < HurrySeconds) {
        const auto found = StickersDict.find(StickerType::Hurry);
        if (StickersDict.empty()) {
            Engine::Log::Error("Stickers dict == null! ViewObjName: {0}, Offer id: {1}", GetGameObject()->Name(), offer->OfferId);
        } else if (found == StickersDict.end() || !found->second) {
            Engine::Log::Error("Sticker object == null! ViewObjName: {0}, Offer id: {1}", GetGameObject()->Name(), offer->OfferId);
        } else {
            found->second->SetActive(true);
        }
    }
    const int seconds = static_cast<int>(left.Seconds());
    // Further events within the same second leave the label alone.
    if (seconds != _lastTimerSeconds) {
        _lastTimerSeconds = seconds;
        timer->Set(left);
    }
}

void OfferView::Expire() {
    // OnTimer has checked the timer before calling, so it isn't checked again.
    timer->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Comes first so that later timer events don't run the expiry again.
    StopFollowing();
    if (!purchaseButton) {
        Engine::Log::Error("purchaseButton == null! ViewObjName: {0}", GetGameObject()->Name());
    } else if (auto button = purchaseButton->GetGameObject()->GetComponent<Engine::UI::Button>()) {
        button->SetInteractable(false);
    } else {
        Engine::Log::Error("purchaseButton doesn't have Button component! ViewObjName: {0}", GetGameObject()->Name());
    }
    // Hide gets true just when CanHide says no, so an expired offer asks for the hide in both
    // cases.
    if (auto owner = window.lock()) owner->Hide(!owner->CanHide());
}

void OfferView::StopFollowing() {
    counting = false;
    EventManager::Unsubscribe(this, &OfferView::OnCyclicTimer);
    EventManager::Unsubscribe(this, &OfferView::OnLoseTimer);
}

// Ties the subscriptions to the view being enabled; SetTimer, called from Init, makes them anew.
void OfferView::OnDisable() { StopFollowing(); }

void OfferView::OnCancel() {
    auto owner = window.lock();
    if (!owner) return;
    // An offer with a timer and a lifetime closes at once; for others the reject window asks
    // first, and this window hides only on yes.
    if (timer && offer && offer->Lifetime > 0) {
        owner->Hide();
        return;
    }
    // The answer may come after the window is gone, so both callbacks hold it weakly.
    std::weak_ptr<WindowController> weak = owner;
    WindowManager::ShowWindow<OfferRejectWindow>([weak](OfferRejectWindow& reject) {
        reject.Show([weak] {
            if (auto w = weak.lock()) w->Hide();
        });
    });
}

} // namespace Quarvel::UI
