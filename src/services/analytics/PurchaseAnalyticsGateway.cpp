/*
 * Passes purchase events from the store's gateway slot to the analytics controller. The gateway
 * holds the controller weakly, so it does not keep it alive, and events are silently dropped once
 * the controller is gone. Register and Unregister manage the single slot in PurchaseGateways.
 */
#include "services/analytics/PurchaseAnalyticsGateway.h"

#include "services/analytics/AnalyticsController.h"

namespace Quarvel::Core::State {

// The controller completes the parameters in place, so the payout's own dictionary is copied.
void PurchaseAnalyticsGateway::FirstPurchaseEvent(const Services::AnalyticsParams& parameters) {
    // The locked pointer keeps the controller alive until the call returns.
    if (auto analytics = _analytics.lock()) {
        auto copy = parameters;
        analytics->FirstPurchaseEvent(copy);
    }
}

void PurchaseAnalyticsGateway::PurchaseEvent(const Services::AnalyticsParams& parameters) {
    if (auto analytics = _analytics.lock()) {
        auto copy = parameters;
        analytics->PurchaseEvent(copy);
    }
}

void PurchaseAnalyticsGateway::Register(const std::shared_ptr<AnalyticsController>& analytics) {
    if (analytics) PurchaseGateways::SetAnalytics(std::make_shared<PurchaseAnalyticsGateway>(analytics));
}

void PurchaseAnalyticsGateway::Unregister(const AnalyticsController* analytics) {
    // The cast gives null both for an empty slot and for another kind of gateway, which is then
    // left installed.
    auto* installed = dynamic_cast<PurchaseAnalyticsGateway*>(PurchaseGateways::Analytics());
    if (!installed) return;
    const auto target = installed->_analytics.lock();
    // An expired target also clears the slot: once the last shared_ptr is gone, as in the
    // controller's destructor, lock() returns null. A gateway for another living controller stays.
    if (!target || target.get() == analytics) PurchaseGateways::SetAnalytics(nullptr);
}

} // namespace Quarvel::Core::State
