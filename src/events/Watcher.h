#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Ostrel::Events {

// The object on whose behalf a handler is subscribed. Any object can watch; only a component
// decides anything: once it is destroyed, the sweep after a scene load drops its handlers. The
// record keeps a component reachable so the sweep can still ask it.
class Watcher {
public:
    Watcher() = default;
    Watcher(std::nullptr_t) {} // NOLINT(google-explicit-constructor): a missing watcher

    template <typename W>
    static Watcher Of(const W* watcher) {
        Watcher record;
        if (!watcher) return record;
        record._address = watcher;
        if constexpr (std::is_polymorphic_v<W>) {
            record._type = typeid(*watcher);
        } else {
            record._type = typeid(W);
        }
        if constexpr (std::is_base_of_v<Engine::Component, W>) {
            auto shared = watcher->weak_from_this().lock();
            record._component = std::static_pointer_cast<Engine::Component>(std::const_pointer_cast<Engine::Object>(shared));
        }
        return record;
    }

    bool IsNull() const { return _address == nullptr; }
    const void* Address() const { return _address; }
    // The watcher's own (dynamic) type; that of std::nullptr_t for a missing watcher.
    std::type_index Type() const { return _type; }
    // The watcher when it is a scene component, else null.
    const std::shared_ptr<Engine::Component>& Component() const { return _component; }
    // A component whose scene object is gone; nothing else ever counts as destroyed.
    bool IsDestroyedComponent() const { return _component && _component->IsDestroyed(); }

private:
    const void* _address = nullptr;
    std::type_index _type = typeid(std::nullptr_t);
    std::shared_ptr<Engine::Component> _component;
};

} // namespace Ostrel::Events
