/*
 * Holds the process-wide hooks through which the payout reaches analytics and the result windows.
 * Each hook sits in a slot picked by its type, and whoever owns the real service fills it. Showing
 * a window with its slot empty only logs a warning, so a payout can run before any window exists.
 */
#include "meta/purchases/PurchaseGateways.h"

#include "engine/Log.h"
#include "meta/ResettableSlot.h"

namespace Quarvel::Core::State {

namespace {
// The wrapper gives this opener a type, and so a slot, of its own.
struct SuccessDisplay {
    std::function<void(const OfferPtr&)> Call;
};
struct FailedDisplay {
    std::function<void()> Call;
};
} // namespace

void PurchaseGateways::SetAnalytics(std::shared_ptr<IPurchaseAnalytics> analytics) { ResettableSlot<IPurchaseAnalytics>::Set(std::move(analytics)); }
IPurchaseAnalytics* PurchaseGateways::Analytics() { return ResettableSlot<IPurchaseAnalytics>::Get(); }

void PurchaseGateways::SetSuccessDisplay(std::function<void(const OfferPtr&)> show) {
    // An empty function is stored as null, so ShowSuccess takes its logging branch instead of
    // calling an empty std::function, which would throw.
    ResettableSlot<const SuccessDisplay>::Set(show ? std::make_shared<const SuccessDisplay>(SuccessDisplay{std::move(show)}) : nullptr);
}

void PurchaseGateways::ShowSuccess(const OfferPtr& offer) {
    if (const auto* display = ResettableSlot<const SuccessDisplay>::Get()) {
        display->Call(offer);
    } else {
        Engine::Log::Warning("PurchaseGateways.ShowSuccess() no success window for {0}", offer ? offer->OfferId : std::string("no offer"));
    }
}

void PurchaseGateways::SetFailedDisplay(std::function<void()> show) {
    ResettableSlot<const FailedDisplay>::Set(show ? std::make_shared<const FailedDisplay>(FailedDisplay{std::move(show)}) : nullptr);
}

void PurchaseGateways::ShowFailed() {
    if (const auto* display = ResettableSlot<const FailedDisplay>::Get()) {
        display->Call();
    } else {
        Engine::Log::Warning("PurchaseGateways.ShowFailed() no failed window");
    }
}

} // namespace Quarvel::Core::State
