#pragma once

#include "engine/Signal.h"
#include "engine/store/Store.h"
#include "meta/purchases/IPurchaseOffers.h"

#include <string>

namespace Quarvel::Core::State {

// The only way to the store's in-app purchase service.
class IPurchaseAdapter {
public:
    virtual ~IPurchaseAdapter() = default;

    virtual void InitializeAdapter() = 0;
    virtual void InitiatePurchase(const OfferPtr& offer) = 0;
    // Empty when the store does not know the product.
    virtual std::string GetISOCode(const OfferPtr& offer) = 0;
    // 0 when the store does not know the product.
    virtual Engine::Store::Decimal GetLocalizedPrice(const OfferPtr& offer) = 0;
    // Null when the store does not know the product.
    virtual const Engine::Store::Product* GetProduct(const OfferPtr& offer) = 0;
    // Tells the store that the payout of a delivered transaction is on disk, so that it may be
    // consumed. A transaction never confirmed stays with the store and is delivered again.
    virtual void ConfirmPurchase(const std::string& transactionID) = 0;

    Engine::Signal<> OnAdapterInitialized;
    Engine::Signal<> OnAdapterInitializedFailed;
    Engine::Signal<> OnPurchaseFinished;
    // offer id, transaction id, localized price, ISO currency code
    Engine::Signal<const std::string&, const std::string&, float, const std::string&> OnPurchaseSuccess;
    Engine::Signal<const std::string&> OnPurchaseFail;
    Engine::Signal<> OnPurchaseStarted;
    // The store holds the purchase for an approval outside the game (offer id).
    Engine::Signal<const std::string&> OnPurchasePending;
};

} // namespace Quarvel::Core::State
