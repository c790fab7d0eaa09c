#pragma once

#include "events/Handler.h"
#include "events/HandlerBase.h"
#include "events/Watcher.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {
class IEnumerator;
}

namespace Ostrel::Events {

template <typename T>
class WaitForEventRoutine;

// The process-wide typed publish/subscribe bus. Delivery is synchronous, on the calling thread,
// in subscription order. Created on first use together with its scene object "[EventHelper]";
// it goes away when the application shuts down.
class EventManager {
public:
    template <typename T>
    using Action = Engine::Delegate<void(const T&)>;
    template <typename T>
    using Filter = std::function<bool(const T&)>;

    // Seconds of scaled time between two periodic clean-ups.
    static constexpr float CleanUpInterval = 10.0f;

    // One registered list with its event type, in registration order.
    struct Entry {
        std::type_index Type;
        std::shared_ptr<HandlerBase> List;
    };

    // --- the public face -------------------------------------------------------------------
    template <typename T, typename W>
    static void Subscribe(const W* watcher, const Action<T>& action) {
        Instance().Sub<T>(Watcher::Of(watcher), action);
    }
    template <typename T>
    static void Subscribe(std::nullptr_t, const Action<T>& action) {
        Instance().Sub<T>(Watcher(), action);
    }
    // The common case: an object subscribes one of its methods, with itself as watcher.
    template <typename T, typename C, typename M>
        requires std::is_base_of_v<M, C>
    static void Subscribe(C* self, void (M::*method)(const T&)) { Subscribe<T>(self, Action<T>(static_cast<M*>(self), method)); }

    // Does nothing, and creates nothing, while there is no bus.
    template <typename T>
    static void Unsubscribe(const Action<T>& action) {
        if (_instance) _instance->Unsub<T>(action);
    }
    template <typename T, typename C, typename M>
        requires std::is_base_of_v<M, C>
    static void Unsubscribe(C* self, void (M::*method)(const T&)) {
        if (_instance) _instance->Unsub<T>(Action<T>(static_cast<M*>(self), method));
    }

    template <typename T>
    static void Fire(const T& args) {
        ListFor<T>().Fire(args);
    }
    template <typename T>
    static void Fire() {
        ListFor<T>().Fire(T{});
    }

    // A step object a routine can await; it ends at the first step after an event of T that
    // passes the filter (or any event of T without one). Nothing happens before its first step.
    template <typename T>
    static std::unique_ptr<Engine::IEnumerator> WaitFor(Filter<T> filter = {});

    static EventManager& Instance();
    static bool Exists() { return _instance != nullptr; }

    // --- the bus object ----------------------------------------------------------------------
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    ~EventManager();

    template <typename T>
    void Sub(const Watcher& watcher, const Action<T>& action) {
        GetOrCreate<T>().Subscribe(watcher, action);
    }
    template <typename T>
    void Unsub(const Action<T>& action) {
        if (auto* list = Find<T>()) list->Unsubscribe(action);
    }
    template <typename T>
    void FireEvent(const T& args) {
        GetOrCreate<T>().Fire(args);
    }

    // The list of T, or null when it was never made.
    template <typename T>
    Handler<T>* Find() const {
        if (Cached<T>::List) return Cached<T>::List;
        const std::size_t slot = TypeSlot<T>();
        if (slot >= _slots.size() || _slots[slot] < 0) return nullptr;
        return static_cast<Handler<T>*>(_handlers[static_cast<std::size_t>(_slots[slot])].List.get());
    }

    void AddHelper();
    // After a scene load: drops the handlers of destroyed watcher components.
    void CheckHandlersOnLoad();
    // Deletes the marked entries of every list.
    void CleanUp();
    const std::vector<Entry>& Handlers() const { return _handlers; }
    // Forgets every list; they are made anew on their next use.
    void ClearHandlers();

private:
    EventManager();

    // The list of each event type, remembered per type while it belongs to the bus, so a
    // delivery finds it with one load. Constant-initialized: no guard to pass. Forgetting the
    // lists clears every remembered one.
    template <typename T>
    struct Cached {
        static inline Handler<T>* List = nullptr;
    };
    static void Remember(void** slot);
    static void ForgetRemembered();

    // A handler may clear the lists or end the bus while its list delivers: such a list is
    // handed to HandlerBase::KeepUntilDelivered, so no delivery holds a reference of its own.
    template <typename T>
    static Handler<T>& ListFor() {
        if (Handler<T>* list = Cached<T>::List) [[likely]]
            return *list;
        return Instance().GetOrCreate<T>();
    }
    void ForgetLists();

    static std::size_t NextTypeSlot();
    // A dense number per event type, so a delivery finds its list without hashing.
    template <typename T>
    static std::size_t TypeSlot() {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }

    template <typename T>
    Handler<T>& GetOrCreate() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "an event type is a plain value type");
        Handler<T>* found = Find<T>();
        if (!found) {
            const std::size_t slot = TypeSlot<T>();
            if (slot >= _slots.size()) _slots.resize(slot + 1, -1);
            _slots[slot] = static_cast<int>(_handlers.size());
            auto list = std::make_shared<Handler<T>>();
            found = list.get();
            _handlers.push_back({std::type_index(typeid(T)), std::move(list)});
        }
        if (!Cached<T>::List) {
            Cached<T>::List = found;
            Remember(reinterpret_cast<void**>(&Cached<T>::List));
        }
        return *found;
    }

    static std::unique_ptr<EventManager> _instance;

    std::vector<Entry> _handlers;
    std::vector<int> _slots;
};

} // namespace Ostrel::Events

#include "events/WaitForEventRoutine.h"

namespace Ostrel::Events {
template <typename T>
std::unique_ptr<Engine::IEnumerator> EventManager::WaitFor(Filter<T> filter) {
    return std::make_unique<WaitForEventRoutine<T>>(std::move(filter));
}
} // namespace Ostrel::Events
