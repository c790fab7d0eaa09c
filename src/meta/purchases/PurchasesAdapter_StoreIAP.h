/*
 * Declares the link between the purchase signals and the platform store: the game calls one set of
 * methods, the store calls the listener set. Initialization has to succeed before purchases or
 * prices work. An instance must be owned by a shared_ptr, since it passes a weak reference to
 * itself to the store.
 */
#pragma once

#include "engine/di/Container.h"
#include "meta/purchases/IPurchaseAdapter.h"

#include <memory>
#include <optional>
#include <string>

namespace Quarvel::Core::State {

// The adapter over the platform store (Engine::Store::StoreService) and the store's listener.
class PurchasesAdapter_StoreIAP final : public IPurchaseAdapter,
                                        public Engine::Store::IStoreListener,
                                        public std::enable_shared_from_this<PurchasesAdapter_StoreIAP> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IPurchaseOffers>>;

    explicit PurchasesAdapter_StoreIAP(std::shared_ptr<IPurchaseOffers> offersController);

    void InitializeAdapter() override;
    void InitiatePurchase(const OfferPtr& offer) override;
    std::string GetISOCode(const OfferPtr& offer) override;
    Engine::Store::Decimal GetLocalizedPrice(const OfferPtr& offer) override;
    const Engine::Store::Product* GetProduct(const OfferPtr& offer) override;
    void ConfirmPurchase(const std::string& transactionID) override;

    void OnInitialized(Engine::Store::IStoreController* controller) override;
    void OnInitializeFailed(Engine::Store::InitializationFailureReason reason) override;
    Engine::Store::PurchaseProcessingResult ProcessPurchase(const Engine::Store::Product& purchase) override;
    void OnPurchaseFailed(const Engine::Store::Product& product, Engine::Store::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const Engine::Store::Product& product) override;

    // Shared by every adapter of the process; cleared with the engine.
    static bool InitializationInProgress();

private:
    const Engine::Store::Product* Lookup(const OfferPtr& offer, const char* caller);

    std::shared_ptr<IPurchaseOffers> m_OffersController;
    // Null until OnInitialized brings one; until then purchases are ignored and lookups come back
    // empty. It is not owned here.
    Engine::Store::IStoreController* m_StoreController = nullptr;
    // Taken in InitializeAdapter. The store refers back only weakly, so the two do not keep each
    // other alive.
    std::shared_ptr<Engine::Store::IStore> _store;
    // The transaction being answered inside ProcessPurchase, and whether it was confirmed.
    std::optional<std::string> _processing;
    // Means something only while _processing holds an id; it is reset at the start of each
    // delivery.
    bool _processingConfirmed = false;
};

} // namespace Quarvel::Core::State
