#pragma once

// Events of the limited offers' timers. The offer and the timer belong to the offers controller;
// either may be missing.

namespace Quarvel::Core::State {
class Offer;
class OffTimer;
} // namespace Quarvel::Core::State

namespace Quarvel::Events {

struct Offer_CyclicTimerChange {
    const Core::State::Offer* Offer = nullptr;
    const Core::State::OffTimer* Timer = nullptr;

    Offer_CyclicTimerChange() = default;
    Offer_CyclicTimerChange(const Core::State::Offer* offer, const Core::State::OffTimer* timer) : Offer(offer), Timer(timer) {}
};

struct Offer_LoseTimerChange {
    const Core::State::Offer* Offer = nullptr;
    const Core::State::OffTimer* Timer = nullptr;

    Offer_LoseTimerChange() = default;
    Offer_LoseTimerChange(const Core::State::Offer* offer, const Core::State::OffTimer* timer) : Offer(offer), Timer(timer) {}
};

} // namespace Quarvel::Events
