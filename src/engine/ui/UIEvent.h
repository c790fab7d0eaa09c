#pragma once

#include "engine/Delegate.h"
#include "engine/Signal.h"

#include <concepts>
#include <type_traits>

namespace Engine::UI {

// The listeners of a widget's event (a click, a value change). Listeners stay with their
// widget: a copied widget starts without any.
template <typename... Args>
class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent& /*other*/) {}
    UIEvent& operator=(const UIEvent& /*other*/) { return *this; }

    void AddListener(Listener listener) { _signal.Add(std::move(listener)); }
    // Adds a callable; the returned delegate removes it again.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && std::invocable<F&, Args...>)
    Listener AddListener(F callable) {
        auto listener = Listener::FromCallable(std::move(callable));
        _signal.Add(listener);
        return listener;
    }
    void RemoveListener(const Listener& listener) { _signal.Remove(listener); }
    void RemoveAllListeners() { _signal.Clear(); }
    std::size_t ListenerCount() const { return _signal.Count(); }
    void Invoke(Args... args) const { _signal.Invoke(args...); }

private:
    Signal<Args...> _signal;
};

} // namespace Engine::UI
