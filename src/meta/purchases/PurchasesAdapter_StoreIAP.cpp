/*
 * Connects the store's listener callbacks to the adapter's signals. Initialization sends the
 * catalogue's ids to the store, and the controller that comes back is kept for product lookups and
 * purchases. A delivery is announced through OnPurchaseSuccess, and a listener that has saved the
 * payout calls ConfirmPurchase during that same call, which decides the answer to the store. A
 * confirmation that comes later goes through the controller instead.
 */
#include "meta/purchases/PurchasesAdapter_StoreIAP.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"

#include "engine/sdk/VorskMetrics.h"

#include <mutex>

namespace Quarvel::Core::State {

namespace {

// One flag for the whole process, made on first use. The reset hook is registered once along with
// it, so an initialization cut off by an engine reset does not block the next one.
bool& InProgress() {
    static bool flag = false;
    static std::once_flag hooked;
    std::call_once(hooked, [] { Engine::Application::AddResetHook([] { InProgress() = false; }); });
    return flag;
}

} // namespace

using Codes = Events::PurchasingError::PurchasingErrorCodes;
using Ostrel::Events::EventManager;

PurchasesAdapter_StoreIAP::PurchasesAdapter_StoreIAP(std::shared_ptr<IPurchaseOffers> offersController)
    : m_OffersController(std::move(offersController)) {}

bool PurchasesAdapter_StoreIAP::InitializationInProgress() { return InProgress(); }

void PurchasesAdapter_StoreIAP::InitializeAdapter() {
    if (InProgress()) return;
    // Set before the store is called, because the callbacks clear it: if the store answers inside
    // Initialize, setting it afterwards would leave it stuck on and block later attempts.
    InProgress() = true;
    try {
        std::vector<std::string> ids;
        for (const auto& offer : m_OffersController->GetAllInApps()) ids.push_back(offer->OfferId);
        _store = Engine::Store::StoreService::Get();
        // The store gets only a weak reference, which is empty unless a shared_ptr already owns
        // the adapter. So this cannot be called from the constructor.
        _store->Initialize(ids, weak_from_this());
    } catch (...) {
        // No callback may follow a throw, so the flag is cleared here to let a later call try
        // again.
        InProgress() = false;
        throw;
    }
}

void PurchasesAdapter_StoreIAP::OnInitialized(Engine::Store::IStoreController* controller) {
    InProgress() = false;
    // With a null controller neither signal is raised; the flag is already clear, so
    // initialization can be asked for again.
    if (!controller) {
        Engine::Log::Error("PurchasesAdapter_StoreIAP.OnInitialized() Store controller is null");
        return;
    }
    OnAdapterInitialized.Invoke();
    m_StoreController = controller;
}

void PurchasesAdapter_StoreIAP::OnInitializeFailed(Engine::Store::InitializationFailureReason reason) {
    InProgress() = false;
    Engine::Log::Warning("PurchasesAdapter_StoreIAP.OnInitializeFailed() {0}", Engine::Store::ToString(reason));
    OnAdapterInitializedFailed.Invoke();
}

// Without a controller or an offer this returns silently. A product that is unknown or not for
// sale is reported as PurchasingError and never reaches the store.
void PurchasesAdapter_StoreIAP::InitiatePurchase(const OfferPtr& offer) {
    if (!m_StoreController || !offer) return;
    const Engine::Store::Product* product = m_StoreController->products().WithID(offer->OfferId);
    if (!product || !product->availableToPurchase) {
        EventManager::Fire(Events::PurchasingError("error", Codes::NotAvailableProduct));
        Engine::Log::Warning("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Engine::Log::Info("Purchasing product asychronously: '" + product->id + "'");
    // Raised before the store is asked, so listeners hear of the start before any outcome, even
    // one given at once.
    OnPurchaseStarted.Invoke();
    m_StoreController->InitiatePurchase(product->id);
}

// Shared by the price and currency getters, which turn a null result into 0 or an empty string.
// Each miss is logged under the caller's name; GetProduct does the same search without logging.
const Engine::Store::Product* PurchasesAdapter_StoreIAP::Lookup(const OfferPtr& offer, const char* caller) {
    if (!m_StoreController) {
        Engine::Log::Warning("PurchasesAdapter_StoreIAP.{0}() Store controller is null", caller);
        return nullptr;
    }
    const Engine::Store::Product* product = offer ? m_StoreController->products().WithID(offer->OfferId) : nullptr;
    if (!product) {
        Engine::Log::Warning(offer ? "Offer id : " + offer->OfferId : std::string("Offer is null"));
        Engine::Log::Warning("Controller {0}, products : {1}", "SimulatedStore", m_StoreController->products().all().size());
        Engine::Log::Warning("Product with offer id : {0}", offer ? offer->OfferId : std::string());
    }
    return product;
}

std::string PurchasesAdapter_StoreIAP::GetISOCode(const OfferPtr& offer) {
    const auto* product = Lookup(offer, "GetISOCode");
    return product ? product->metadata.isoCurrencyCode : std::string();
}

Engine::Store::Decimal PurchasesAdapter_StoreIAP::GetLocalizedPrice(const OfferPtr& offer) {
    const auto* product = Lookup(offer, "GetLocalizedPrice");
    return product ? product->metadata.localizedPrice : Engine::Store::Decimal();
}

const Engine::Store::Product* PurchasesAdapter_StoreIAP::GetProduct(const OfferPtr& offer) {
    if (!m_StoreController || !offer) return nullptr;
    return m_StoreController->products().WithID(offer->OfferId);
}

Engine::Store::PurchaseProcessingResult PurchasesAdapter_StoreIAP::ProcessPurchase(const Engine::Store::Product& purchase) {
    Engine::Log::Info("ProcessPurchase");
    OnPurchaseFinished.Invoke();
    Engine::Sdk::VorskMetrics::getInstance().AddPurchase(purchase);
    Engine::Log::Info("PurchaseSuccess : " + purchase.id);
    // Marks this transaction as the one being answered, so that ConfirmPurchase can tell a call
    // made from inside the signal below from a later one. The flag starts at false on each
    // delivery; a value left from the previous one would answer Complete for an unsaved payout.
    _processing = purchase.transactionID;
    _processingConfirmed = false;
    OnPurchaseSuccess.Invoke(purchase.id, purchase.transactionID, purchase.metadata.localizedPrice.ToFloat(), purchase.metadata.isoCurrencyCode);
    const bool confirmed = _processingConfirmed;
    _processing.reset();
    // Complete only for a payout that is on disk; anything else the store keeps and delivers
    // again, which the saved transaction ids make harmless.
    return confirmed ? Engine::Store::PurchaseProcessingResult::Complete : Engine::Store::PurchaseProcessingResult::Pending;
}

// For the transaction now being processed only the flag is set, and ProcessPurchase returns
// Complete. For any other id the controller is told directly, with a record that has just the
// transaction id filled in.
void PurchasesAdapter_StoreIAP::ConfirmPurchase(const std::string& transactionID) {
    if (_processing && *_processing == transactionID) {
        _processingConfirmed = true;
        return;
    }
    if (!m_StoreController) return;
    Engine::Store::Product record;
    record.transactionID = transactionID;
    m_StoreController->ConfirmPendingPurchase(record);
}

void PurchasesAdapter_StoreIAP::OnPurchaseFailed(const Engine::Store::Product& product, Engine::Store::PurchaseFailureReason reason) {
    Engine::Log::Warning("PurchaseFailed : {0} {1}", product.id, Engine::Store::ToString(reason));
    OnPurchaseFail.Invoke(Engine::Store::ToString(reason));
}

void PurchasesAdapter_StoreIAP::OnPurchaseDeferred(const Engine::Store::Product& product) {
    Engine::Log::Info("PurchaseDeferred : {0}", product.id);
    OnPurchasePending.Invoke(product.id);
}

} // namespace Quarvel::Core::State
