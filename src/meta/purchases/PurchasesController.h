#pragma once

#include "core/CoroutineRunner.h"
#include "core/StateController.h"
#include "engine/di/Container.h"
#include "engine/store/Decimal.h"
#include "meta/purchases/IPurchaseAdapter.h"
#include "meta/purchases/IPurchaseOffers.h"
#include "meta/purchases/PurchasesStateProvider.h"

#include <memory>
#include <set>
#include <string>

namespace Quarvel::Events {
struct Network_ConnectionStatusChanged;
}

namespace Quarvel::Core::State {

// State controller "purchases": starts purchases on the store, pays delivered ones out and keeps
// the purchase history. A payout is one write; the store is told a purchase is complete only
// once that write is on disk, and a transaction already paid is never paid again.
class PurchasesController final : public StateController<PurchasesController> {
public:
    using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<PurchasesStateProvider>, std::shared_ptr<IPurchaseOffers>,
                                      std::shared_ptr<IPurchaseAdapter>, std::shared_ptr<ICoroutineRunner>>;

    static constexpr int MaxSavedPurchases = 100;

    PurchasesController(GameState& owner, std::shared_ptr<PurchasesStateProvider> stateProvider, std::shared_ptr<IPurchaseOffers> offersController,
                        std::shared_ptr<IPurchaseAdapter> purchaseAdapter, std::shared_ptr<ICoroutineRunner> coroutineRunner);
    ~PurchasesController() override;

    void Init() override;
    void Reset() override;
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

    bool StoreIsReady() const { return storeIsReady; }
    void InitiatePurchase(const OfferPtr& offer, const std::string& source);
    Engine::Store::Decimal GetLocalizedPrice(const OfferPtr& offer);
    std::string GetISOCode(const OfferPtr& offer);
    bool IsPurchased(const OfferPtr& offer) const;
    bool IsPayingUser() const { return stateProvider->State().Count > 0; }

    // The payout of a delivered purchase (the adapter's success notification).
    void PurchaseSuccess(const std::string& offerId, const std::string& transactionID, float localizedPrice, const std::string& isoCode);
    void OnPurchaseFailed(const std::string& reason);

    const OfferPtr& InitiatedOffer() const { return initiatedOffer; }
    const std::string& InitiatedSource() const { return initiatedSource; }
    const PurchasesState& State() const { return stateProvider->State(); }
    IPurchaseOffers& Offers() const { return *offersController; }

private:
    void OnAdapterInitialized();
    void OnAdapterInitializedFailed();
    void OnPurchaseFinished();
    void OnPurchaseStarted();
    void OnPurchaseDeferred(const std::string& offerId);
    void OnNetworkChanged(const Events::Network_ConnectionStatusChanged& event);
    void Subscribe(bool on);
    void Payout(const std::string& offerId, const std::string& transactionID, float localizedPrice, const std::string& isoCode);
    bool KnowsTransaction(const std::string& transactionID) const;
    // True when nothing holds the write back and the last write reached the disk.
    bool WrittenToDisk() const;

    std::shared_ptr<PurchasesStateProvider> stateProvider;
    std::shared_ptr<IPurchaseOffers> offersController;
    std::shared_ptr<IPurchaseAdapter> purchaseAdapter;
    std::shared_ptr<ICoroutineRunner> coroutineRunner;
    bool storeIsReady = false;
    OfferPtr initiatedOffer;
    std::string initiatedSource;
    bool subscribed = false;
};

} // namespace Quarvel::Core::State
