/*
 * Sells one offer through a button. SetOffer stores the offer and shows its price; ButtonClicked
 * checks offer, price and network, announces the purchase and then hands it to the purchases
 * controller. The button blocks itself through the same events it fires: Purchase_Started blocks
 * it, and an error, completion or done event frees it. Two flags decide whether it can be pressed:
 * blocked for a running purchase and priceless for an offer without a price.
 */
#include "ui/widgets/PurchaseButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"
#include "meta/purchases/PurchasesController.h"
#include "services/NetworkController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/windows/NoInternetWindow.h"

namespace Quarvel::UI {

using Codes = Events::PurchasingError::PurchasingErrorCodes;
using Ostrel::Events::EventManager;

void PurchaseButton::Awake() { button = GetComponent<Engine::UI::Button>(); }

void PurchaseButton::OnEnable() {
    if (busyIndicator) busyIndicator->SetActive(false);
    // The events that would lift a block are not heard while disabled, so an old block must not
    // survive into the next enable.
    blocked = false;
    if (button) {
        // Cleared first so that repeated enabling can't stack listeners and start several
        // purchases from one tap. This also removes listeners added by others.
        button->OnClick.RemoveAllListeners();
        std::weak_ptr<PurchaseButton> weak = SharedFromThis<PurchaseButton>();
        button->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->ButtonClicked();
        });
    }
    EventManager::Subscribe(this, &PurchaseButton::OnDone);
    EventManager::Subscribe(this, &PurchaseButton::OnError);
    EventManager::Subscribe(this, &PurchaseButton::OnComplete);
    EventManager::Subscribe(this, &PurchaseButton::OnStarted);
}

void PurchaseButton::OnDisable() {
    if (button) {
        // Undoes a block left by a running purchase, but keeps an offer without a price disabled.
        button->SetInteractable(!priceless);
        button->OnClick.RemoveAllListeners();
    }
    EventManager::Unsubscribe(this, &PurchaseButton::OnDone);
    EventManager::Unsubscribe(this, &PurchaseButton::OnError);
    EventManager::Unsubscribe(this, &PurchaseButton::OnComplete);
    EventManager::Unsubscribe(this, &PurchaseButton::OnStarted);
}

void PurchaseButton::SetOffer(Core::State::OfferPtr value, std::string purchaseSource) {
    offer = std::move(value);
    source = std::move(purchaseSource);
    auto* purchases = Core::State::PurchasesController::Instance();
    // With no controller or no offer a default Decimal stands in for the price.
    const Engine::Store::Decimal price = purchases && offer ? purchases->GetLocalizedPrice(offer) : Engine::Store::Decimal();
    // Nothing is sold for nothing: a product without a store price stays disabled.
    priceless = price.IsZero();
    if (priceless && button) button->SetInteractable(false);
    if (priceLabel) priceLabel->SetText(price.ToString());
    if (currencyLabel) {
        currencyLabel->SetText(purchases && offer ? purchases->GetISOCode(offer) : std::string());
        currencyLabel->GetGameObject()->SetActive(true);
    }
    if (crystalIcon) crystalIcon->SetActive(false);
}

void PurchaseButton::ButtonClicked() {
    if (!offer) {
        EventManager::Fire(Events::PurchasingError("error", Codes::ButtonOfferIsNull));
        return;
    }
    // Guards direct calls too, since ButtonClicked is public and can be reached without the
    // button.
    if (priceless) return;
    const auto* network = Quarvel::State::NetworkController::Instance();
    // Without a network controller the check is skipped and the purchase goes on.
    if (network && !network->NetworkReachable()) {
        WindowManager::ShowWindow<NoInternetWindow>([](NoInternetWindow& w) { w.Show(); });
        return;
    }
    auto* manager = WindowManager::Existing();
    const auto top = manager ? manager->CurrentWindow() : nullptr;
    // Fired before InitiatePurchase so that the block comes first. In the reverse order, a
    // purchase that ended at once would be followed by a block with nothing left to lift it.
    EventManager::Fire(Events::Purchase_Started(offer->OfferId, "from_button", top ? top->Type : WindowType::None));
    if (auto* purchases = Core::State::PurchasesController::Instance()) {
        purchases->InitiatePurchase(offer, source);
    } else {
        Engine::Log::Error("PurchaseButton.ButtonClicked() no purchases controller");
        // Purchase_Started has already blocked the button, and this error event is what frees it
        // again.
        EventManager::Fire(Events::PurchasingError("error", Codes::StoreIsNoReady));
    }
}

void PurchaseButton::BlockButton(bool block) {
    blocked = block;
    // Lifting a block enables the button only if the offer has a price.
    if (button) button->SetInteractable(!block && !priceless);
    if (busyIndicator) busyIndicator->SetActive(block);
}

// These handlers ignore the event's content, so a purchase begun elsewhere blocks this button as
// well.
void PurchaseButton::OnStarted(const Events::Purchase_Started&) { BlockButton(true); }
void PurchaseButton::OnError(const Events::PurchasingError&) { BlockButton(false); }
void PurchaseButton::OnComplete(const Events::Purchase_Complete&) { BlockButton(false); }
void PurchaseButton::OnDone(const Events::Purchase_Done&) { BlockButton(false); }

} // namespace Quarvel::UI
