/*
 * Ties bus subscriptions to object lifetime. Of subscribes a method and stores the matching
 * unsubscribe call, which runs on release, destruction or replacement by move assignment.
 * BusSubscriptions gathers such handles so that an owner can drop them together.
 */
#pragma once

#include "events/EventManager.h"

#include <functional>
#include <utility>
#include <vector>

namespace Quarvel::Game {

// One handler on the event bus, taken off when the subscription is dropped.
class BusSubscription {
public:
    BusSubscription() = default;
    // The exchange leaves the source empty, so just one of the two objects unsubscribes.
    BusSubscription(BusSubscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    BusSubscription& operator=(BusSubscription&& other) noexcept {
        if (this != &other) {
            // The old handler must come off before its unsubscribe call is overwritten and lost.
            Release();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    BusSubscription(const BusSubscription&) = delete;
    BusSubscription& operator=(const BusSubscription&) = delete;
    ~BusSubscription() { Release(); }

    // Subscribes self's method with self as watcher.
    template <typename T, typename C, typename M>
        requires std::is_base_of_v<M, C>
    static BusSubscription Of(C* self, void (M::*method)(const T&)) {
        Ostrel::Events::EventManager::Subscribe<T>(self, method);
        BusSubscription subscription;
        // Captures self as a plain pointer, so the subscription must be dropped while self still
        // exists.
        subscription._unsubscribe = [self, method] { Ostrel::Events::EventManager::Unsubscribe<T>(self, method); };
        return subscription;
    }

    void Release() {
        // Emptied before the call, so a repeated or nested Release does nothing.
        if (auto unsubscribe = std::exchange(_unsubscribe, {})) unsubscribe();
    }
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// The subscriptions of one owner, dropped together.
class BusSubscriptions {
public:
    template <typename T, typename C, typename M>
        requires std::is_base_of_v<M, C>
    void Add(C* self, void (M::*method)(const T&)) { _items.push_back(BusSubscription::Of<T>(self, method)); }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<BusSubscription> _items;
};

} // namespace Quarvel::Game
