/*
 * Lets other code plug in the store's readiness check and the one-life offer, so callers here need
 * to know neither.
 */
#include "ui/widgets/StoreReadiness.h"

#include "meta/ResettableSlot.h"

#include <memory>

namespace Quarvel::UI {

namespace {
// Two separate struct types, because ResettableSlot is chosen by type and each callback needs its
// own slot.
struct ReadyQuery {
    std::function<bool()> Call;
};
struct OfferOpener {
    std::function<void()> Call;
};
} // namespace

void StoreReadiness::Set(std::function<bool()> isReady) {
    // An empty function is stored as null, never wrapped, so a non-null query can be called.
    Core::State::ResettableSlot<const ReadyQuery>::Set(isReady ? std::make_shared<const ReadyQuery>(ReadyQuery{std::move(isReady)}) : nullptr);
}

bool StoreReadiness::IsStoreReady() {
    const ReadyQuery* query = Core::State::ResettableSlot<const ReadyQuery>::Get();
    return query && query->Call();
}

void OneLifeOffer::Set(std::function<void()> open) {
    Core::State::ResettableSlot<const OfferOpener>::Set(open ? std::make_shared<const OfferOpener>(OfferOpener{std::move(open)}) : nullptr);
}

bool OneLifeOffer::TryOpen() {
    const OfferOpener* opener = Core::State::ResettableSlot<const OfferOpener>::Get();
    if (!opener) return false;
    opener->Call();
    // True means the opener was called; it returns nothing that could be checked.
    return true;
}

} // namespace Quarvel::UI
