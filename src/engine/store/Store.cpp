/*
 * Looks up products, names the failure reasons and holds the process's one store. Set and Get
 * share a single slot, which a reset hook empties; Get fills an empty slot with the default
 * simulated store.
 */
#include "engine/store/Store.h"

#include "engine/Application.h"
#include "engine/store/SimulatedStore.h"

#include <mutex>

namespace Engine::Store {

const Product* ProductCollection::WithID(const std::string& id) const {
    for (const auto& product : _all) {
        // The pointer leads into this collection and is valid only until the collection is
        // replaced or destroyed.
        if (product.id == id) return &product;
    }
    return nullptr;
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

namespace {
std::shared_ptr<IStore>& Slot() {
    static std::shared_ptr<IStore> store;
    return store;
}
void Hook() {
    static std::once_flag hooked;
    // Both Set and Get come through here, so the hook is in place before the slot is first filled,
    // and call_once keeps it to one registration.
    std::call_once(hooked, [] { Application::AddResetHook([] { Slot().reset(); }); });
}
} // namespace

void StoreService::Set(std::shared_ptr<IStore> store) {
    Hook();
    Slot() = std::move(store);
}

std::shared_ptr<IStore> StoreService::Get() {
    Hook();
    // Setting a null store has the same effect as a reset: the next Get makes a new default one.
    // Callers share ownership, so a store they hold outlives its removal from the slot.
    if (!Slot()) Slot() = SimulatedStore::CreateDefault();
    return Slot();
}

} // namespace Engine::Store
