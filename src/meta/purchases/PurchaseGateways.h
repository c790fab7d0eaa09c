#pragma once

#include "meta/purchases/IPurchaseOffers.h"
#include "services/analytics/AnalyticsParams.h"

#include <functional>
#include <memory>

namespace Quarvel::Core::State {

// The purchase events of the analytics controller, which registers itself here once it exists.
class IPurchaseAnalytics {
public:
    virtual ~IPurchaseAnalytics() = default;
    virtual void FirstPurchaseEvent(const Services::AnalyticsParams& parameters) = 0;
    virtual void PurchaseEvent(const Services::AnalyticsParams& parameters) = 0;
};

// What the payout shows: the success window (with the crystals held back by the scene's crystal
// counter) and the failed window. The windows register their openers; until then the call is
// logged.
struct PurchaseGateways {
    static void SetAnalytics(std::shared_ptr<IPurchaseAnalytics> analytics);
    static IPurchaseAnalytics* Analytics();
    static void SetSuccessDisplay(std::function<void(const OfferPtr& offer)> show);
    static void ShowSuccess(const OfferPtr& offer);
    static void SetFailedDisplay(std::function<void()> show);
    static void ShowFailed();
};

} // namespace Quarvel::Core::State
