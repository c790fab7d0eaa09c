#pragma once

#include "engine/store/Decimal.h"

#include <memory>
#include <string>
#include <vector>

// The platform store's in-app purchase service: consumable products, their prices and the
// purchase flow. Every answer reaches the listener on the main thread, in a later drain of the
// main-thread queue, never inside the call that asked for it.
namespace Engine::Store {

struct ProductMetadata {
    Decimal localizedPrice;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    std::string localizedTitle;
};

// One product of the catalogue; the transaction fields are set on the record handed to
// ProcessPurchase.
struct Product {
    std::string id;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string transactionID;
    std::string receipt;
};

class ProductCollection {
public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<Product> products) : _all(std::move(products)) {}
    // None for an id the store does not know.
    const Product* WithID(const std::string& id) const;
    const std::vector<Product>& all() const { return _all; }

private:
    std::vector<Product> _all;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the game answers for a delivered purchase: Complete consumes it; Pending keeps it, and
// the store delivers it again (at the next initialisation) until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const ProductCollection& products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Consumes a purchase answered Pending before.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    // The controller may be null (a broken store); it stays valid while the store lives.
    virtual void OnInitialized(IStoreController* controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    // The purchase waits for an approval outside the game; it is delivered once approved.
    virtual void OnPurchaseDeferred(const Product& product) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    // The listener is held weakly: answers for a listener that is gone are dropped.
    virtual void Initialize(const std::vector<std::string>& consumableIds, std::weak_ptr<IStoreListener> listener) = 0;
};

// The store of this process; tests and the desktop put theirs here, the engine's shutdown
// clears it.
class StoreService {
public:
    static void Set(std::shared_ptr<IStore> store);
    // The one set, else a simulated store over the shipped catalogue made on first use.
    static std::shared_ptr<IStore> Get();
};

} // namespace Engine::Store
