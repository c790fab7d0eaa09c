#pragma once

#include "meta/purchases/PurchaseGateways.h"

#include <memory>

namespace Quarvel::Core::State {

class AnalyticsController;

// The store's purchase events, sent through the analytics controller (which adds the level).
class PurchaseAnalyticsGateway final : public IPurchaseAnalytics {
public:
    explicit PurchaseAnalyticsGateway(std::weak_ptr<AnalyticsController> analytics) : _analytics(std::move(analytics)) {}

    void FirstPurchaseEvent(const Services::AnalyticsParams& parameters) override;
    void PurchaseEvent(const Services::AnalyticsParams& parameters) override;

    // Installs one for `analytics`, and takes it out again when it is the one installed.
    static void Register(const std::shared_ptr<AnalyticsController>& analytics);
    static void Unregister(const AnalyticsController* analytics);

private:
    std::weak_ptr<AnalyticsController> _analytics;
};

} // namespace Quarvel::Core::State
