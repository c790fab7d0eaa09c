#pragma once

#include "engine/store/Store.h"

namespace Engine::Sdk {

// The SDK's metrics: each completed purchase is reported with the store's record.
class VorskMetrics {
public:
    static VorskMetrics& getInstance();
    // Records the product, price, currency and transaction (never the receipt).
    void AddPurchase(const Store::Product& product);
};

} // namespace Engine::Sdk
