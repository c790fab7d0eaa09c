/*
 * Takes a purchase from the player's request to a saved and confirmed payout. A request remembers
 * its offer and source and goes to the adapter, whose signals bring the outcome back. A success is
 * paid out inside one save group, and the store gets its confirmation only once nothing is left
 * unsaved. Transaction ids kept in the saved state tell a repeated delivery from a new one, so
 * rewards are not given twice. Deliveries without a remembered request, such as restored or
 * late-approved ones, take the same path with a substitute source.
 */
#include "meta/purchases/PurchasesController.h"

#include "core/Configs.h"
#include "core/GameState.h"
#include "core/persistence/DeviceTime.h"
#include "core/utils/TimeUtils.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"
#include "events/ServiceEvents.h"
#include "meta/BalanceController.h"
#include "meta/ProgressController.h"
#include "meta/RewardsController.h"
#include "meta/purchases/PurchaseGateways.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Core::State {

using Codes = Events::PurchasingError::PurchasingErrorCodes;
using Ostrel::Events::EventManager;
using Services::AnalyticsParams;

PurchasesController::PurchasesController(GameState& owner, std::shared_ptr<PurchasesStateProvider> stateProvider_,
                                         std::shared_ptr<IPurchaseOffers> offersController_, std::shared_ptr<IPurchaseAdapter> purchaseAdapter_,
                                         std::shared_ptr<ICoroutineRunner> coroutineRunner_)
    : StateController<PurchasesController>(owner), stateProvider(std::move(stateProvider_)), offersController(std::move(offersController_)),
      purchaseAdapter(std::move(purchaseAdapter_)), coroutineRunner(std::move(coroutineRunner_)) {
    if (!stateProvider || !offersController || !purchaseAdapter) throw std::invalid_argument("PurchasesController() a service is missing");
    // Handlers are attached and the ready flag is cleared before initialization starts, since the
    // adapter may answer within the call. In another order that answer would be missed or
    // overwritten.
    Subscribe(true);
    storeIsReady = false;
    purchaseAdapter->InitializeAdapter();
}

PurchasesController::~PurchasesController() { Subscribe(false); }

// The subscribed flag makes a repeated call with the same value do nothing. The two branches must
// list the same handlers: one added only to the first would still point at this object after the
// destructor has run.
void PurchasesController::Subscribe(bool on) {
    if (on == subscribed) return;
    subscribed = on;
    auto& a = *purchaseAdapter;
    if (on) {
        a.OnAdapterInitialized.Add({this, &PurchasesController::OnAdapterInitialized});
        a.OnAdapterInitializedFailed.Add({this, &PurchasesController::OnAdapterInitializedFailed});
        a.OnPurchaseFinished.Add({this, &PurchasesController::OnPurchaseFinished});
        a.OnPurchaseSuccess.Add({this, &PurchasesController::PurchaseSuccess});
        a.OnPurchaseFail.Add({this, &PurchasesController::OnPurchaseFailed});
        a.OnPurchaseStarted.Add({this, &PurchasesController::OnPurchaseStarted});
        a.OnPurchasePending.Add({this, &PurchasesController::OnPurchaseDeferred});
        EventManager::Subscribe(this, &PurchasesController::OnNetworkChanged);
    } else {
        a.OnAdapterInitialized.Remove({this, &PurchasesController::OnAdapterInitialized});
        a.OnAdapterInitializedFailed.Remove({this, &PurchasesController::OnAdapterInitializedFailed});
        a.OnPurchaseFinished.Remove({this, &PurchasesController::OnPurchaseFinished});
        a.OnPurchaseSuccess.Remove({this, &PurchasesController::PurchaseSuccess});
        a.OnPurchaseFail.Remove({this, &PurchasesController::OnPurchaseFailed});
        a.OnPurchaseStarted.Remove({this, &PurchasesController::OnPurchaseStarted});
        a.OnPurchasePending.Remove({this, &PurchasesController::OnPurchaseDeferred});
        EventManager::Unsubscribe(this, &PurchasesController::OnNetworkChanged);
    }
}

void PurchasesController::Init() {
    // The bus forgets its lists when the engine restarts; a repeated subscription is one.
    EventManager::Subscribe(this, &PurchasesController::OnNetworkChanged);
}

void PurchasesController::Reset() { StateController<PurchasesController>::Reset(); }

void PurchasesController::Load(const pugi::xml_node& node) { stateProvider->Load(node); }

void PurchasesController::Save(pugi::xml_node& element) { stateProvider->Save(element); }

void PurchasesController::OnAdapterInitialized() {
    Engine::Log::Info("Purchase store initialized");
    storeIsReady = true;
}

void PurchasesController::OnAdapterInitializedFailed() {
    Engine::Log::Warning("Purchase store initialized failed");
    // Leaves the controller waiting; the next network change starts another attempt.
    storeIsReady = false;
}

void PurchasesController::OnPurchaseFinished() { Engine::Log::Info("Purchase finished"); }

void PurchasesController::OnPurchaseStarted() { Engine::Log::Info("Purchase started"); }

// The reported status is not looked at: any change triggers a retry while the store is not ready.
// The adapter ignores the call if an initialization is already running.
void PurchasesController::OnNetworkChanged(const Events::Network_ConnectionStatusChanged&) {
    if (!storeIsReady) purchaseAdapter->InitializeAdapter();
}

void PurchasesController::InitiatePurchase(const OfferPtr& offer, const std::string& source) {
    if (!storeIsReady) {
        EventManager::Fire(Events::PurchasingError("error", Codes::StoreIsNoReady));
        Engine::Log::Warning("BuyProductID FAIL. Not initialized.");
        return;
    }
    // Stored before the adapter is called, because the outcome may arrive during that call. Payout
    // reads both: the source goes to analytics, and the offer tells a purchase asked for here from
    // a restored one.
    initiatedOffer = offer;
    initiatedSource = source;
    purchaseAdapter->InitiatePurchase(offer);
}

Engine::Store::Decimal PurchasesController::GetLocalizedPrice(const OfferPtr& offer) { return purchaseAdapter->GetLocalizedPrice(offer); }

std::string PurchasesController::GetISOCode(const OfferPtr& offer) { return purchaseAdapter->GetISOCode(offer); }

// Matches by offer id in the purchase records, so one earlier purchase of the offer is enough,
// with or without a transaction id.
bool PurchasesController::IsPurchased(const OfferPtr& offer) const {
    if (!offer) return false;
    for (const auto& info : stateProvider->State().PurchasesInfos) {
        if (info.Name == offer->OfferId) return true;
    }
    return false;
}

bool PurchasesController::KnowsTransaction(const std::string& transactionID) const {
    for (const auto& info : stateProvider->State().PurchasesInfos) {
        if (info.TransactionId == transactionID) return true;
    }
    return false;
}

// Both conditions are needed: no change still waiting to be written, and no trouble with the save
// itself. Confirming earlier could lose a paid purchase, as the store would no longer deliver it
// again.
bool PurchasesController::WrittenToDisk() const { return Owner.UnsaveCount() == 0 && !Owner.HasSaveProblem(); }

void PurchasesController::PurchaseSuccess(const std::string& offerId, const std::string& transactionID, float localizedPrice,
                                          const std::string& isoCode) {
    // An empty id is not looked up, since it would match records that carry no id.
    if (!transactionID.empty() && KnowsTransaction(transactionID)) {
        // Delivered again (an answer that never reached the store): paid already, so only the
        // answer is owed, once the payout is on disk.
        Engine::Log::Warning("PurchasesController.PurchaseSuccess() transaction '{0}' of '{1}' was paid already", transactionID, offerId);
        // The earlier payout may exist only in memory. If its write failed, the store kept the
        // transaction and delivered it again; this call then retries the save and confirms without
        // paying a second time.
        Owner.Save();
        if (WrittenToDisk()) purchaseAdapter->ConfirmPurchase(transactionID);
        return;
    }
    bool paid = false;
    {
        // Gathers the saves made during the payout until the block ends. That is why the disk
        // check comes after the block and not inside Payout.
        auto group = Owner.BeginUnsaveGroup();
        try {
            Payout(offerId, transactionID, localizedPrice, isoCode);
            paid = true;
        } catch (const std::exception& e) {
            Engine::Log::Error("PurchasesController.PurchaseSuccess() {0}", e.what());
            // The request is forgotten, so when the store delivers the transaction again it is
            // handled like a restored purchase.
            initiatedOffer.reset();
            initiatedSource.clear();
            EventManager::Fire(Events::PurchasingError(
                "exception", fmt::format("{0}. {1}", Utils::EnumTraits<Codes>::ToString(Codes::PurchaseSuccessException), e.what())));
        }
    }                  // the payout's one write
    if (!paid) return; // the store keeps it and delivers it again
    EventManager::Fire(Events::Purchase_Done{});
    if (WrittenToDisk()) {
        purchaseAdapter->ConfirmPurchase(transactionID);
    } else {
        Engine::Log::Warning("PurchasesController.PurchaseSuccess() '{0}' is not on disk yet; the store keeps it pending", transactionID);
    }
}

// Runs inside the caller's save group and reports failure by throwing, which leaves the
// transaction unconfirmed. The transaction id is written only after the rewards, so a payout that
// broke off before them is not taken for a paid one on the next delivery.
void PurchasesController::Payout(const std::string& offerId, const std::string& transactionID, float localizedPrice, const std::string& isoCode) {
    auto& state = stateProvider->State();
    const OfferPtr offer = offersController->GetOfferById(offerId);
    if (!offer) throw std::runtime_error("no offer '" + offerId + "' in the offers configuration");
    offersController->ChangePlayerTierOnPurchase(offer);
    // Read before this purchase is recorded, so it speaks of earlier purchases only; it decides
    // the first-purchase event and parameter below.
    const bool paidBefore = IsPayingUser();
    if (!state.FirstPurchaseDateSet) {
        state.FirstPurchaseDate = DeviceLocalNow();
        state.FirstPurchaseDateSet = true;
    }
    state.Count += 1;
    PurchaseInfo info;
    info.Name = offer->OfferId;
    info.Compensated = 0;
    info.Timestamp = DeviceLocalNow();
    // The record goes in without its transaction id, which is later set on the front entry of
    // PurchasesInfos. This relies on the new record being placed at the front.
    state.AddPurchaseInfo(std::move(info));

    // No source means no request from this controller is open: the purchase is restored, or was
    // approved later. It gets a fixed source for analytics and its own start event.
    if (initiatedSource.empty()) {
        initiatedSource = "purchase_restore";
        EventManager::Fire(Events::Purchase_Started(offerId, "from_restore", UI::WindowType::None));
    }

    // Both balances are read before the rewards are applied. A player with 50 hard currency who
    // buys 100 is reported with 50. A missing controller gives 0, or an empty level.
    const auto* balance = BalanceController::Instance();
    const auto* progress = ProgressController::Instance();
    AnalyticsParams parameters;
    parameters.Set("localized_price", static_cast<double>(localizedPrice));
    parameters.Set("currency_code", isoCode);
    parameters.Set("transaction_id", transactionID);
    parameters.Set("product_id", offer->OfferId);
    parameters.Set("balance_hard", std::int64_t{balance ? balance->GetHardCurrency() : 0});
    parameters.Set("balance_soft", std::int64_t{balance ? balance->GetSoftCurrency() : 0});
    parameters.Set("level", progress ? progress->GetCurrentLevelId() : std::string());
    parameters.Set("source", initiatedSource);
    auto* analytics = PurchaseGateways::Analytics();
    // The first-purchase event gets only the eight parameters set so far; the general event below
    // gets these and five more.
    if (!paidBefore && analytics) analytics->FirstPurchaseEvent(parameters);
    parameters.Set("is_cheater", Configs::EnableCheats);
    parameters.Set("product_type", std::string(Utils::EnumTraits<OfferType>::ToString(offer->OfferType)));
    parameters.Set("first_purchase", !paidBefore);
    // Count was raised above, so this purchase is included: with 4 earlier ones it reports 5.
    parameters.Set("payment_number", std::int64_t{state.Count});
    parameters.Set("first_payment_date", Ostrel::Utils::DateTimeUtils::GetTimeStampSec(state.FirstPurchaseDate));
    if (analytics) {
        analytics->PurchaseEvent(parameters);
    } else {
        Engine::Log::Info("PurchasesController.PurchaseSuccess() no analytics for real_purchase");
    }

    // Called while the balance is still the old one, as the rewards come next.
    PurchaseGateways::ShowSuccess(offer);

    auto* rewards = RewardsController::Instance();
    // Thrown before anything is credited or the transaction id is stored, so the store can deliver
    // the purchase again.
    if (!rewards) throw std::runtime_error("the rewards controller is missing");
    rewards->ApplyRewards(offer->Reward.Items(), "purchase");
    // Paid: a second delivery of this transaction pays nothing.
    if (!transactionID.empty()) state.PurchasesInfos.front().TransactionId = transactionID;

    // The slot bookkeeping follows the delivered product; a restored purchase has none.
    offersController->PurchaseOffer(initiatedOffer ? offer : nullptr);
    // Cleared so that the next delivery does not inherit this request's offer or source.
    initiatedOffer.reset();
    initiatedSource.clear();
    Owner.Save();
}

// Handles failures reported by the store, passing the reason text on in the event. Refusals made
// before the store is asked fire their own PurchasingError and open no failed window.
void PurchasesController::OnPurchaseFailed(const std::string& reason) {
    initiatedOffer.reset();
    EventManager::Fire(Events::PurchasingError("failed", reason));
    PurchaseGateways::ShowFailed();
}

void PurchasesController::OnPurchaseDeferred(const std::string& offerId) {
    // No payout yet: the store delivers it once approved. The buttons are free again.
    Engine::Log::Info("PurchasesController.OnPurchaseDeferred() '{0}' waits for approval", offerId);
    // Its delivery comes like a restored purchase, whenever the approval arrives.
    initiatedOffer.reset();
    initiatedSource.clear();
    // The error event carries the pending state to its listeners, but the failed window stays
    // closed and nothing is recorded as bought.
    EventManager::Fire(Events::PurchasingError("pending", "PurchaseDeferred"));
}

} // namespace Quarvel::Core::State
