#pragma once

#include "engine/Delegate.h"

#include <algorithm>
#include <vector>

namespace Engine {

// An engine notification: callbacks are added and removed by delegate equality and called in
// the order they were added. Callbacks may add or remove callbacks while being called.
template <typename... Args>
class Signal {
public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback) {
        if (std::find(_callbacks.begin(), _callbacks.end(), callback) == _callbacks.end()) _callbacks.push_back(std::move(callback));
    }
    void Remove(const Callback& callback) { std::erase(_callbacks, callback); }
    bool Contains(const Callback& callback) const { return std::find(_callbacks.begin(), _callbacks.end(), callback) != _callbacks.end(); }
    std::size_t Count() const { return _callbacks.size(); }
    void Clear() { _callbacks.clear(); }

    void Invoke(Args... args) const {
        const auto snapshot = _callbacks;
        for (const auto& callback : snapshot) {
            if (Contains(callback)) callback(args...);
        }
    }

private:
    std::vector<Callback> _callbacks;
};

} // namespace Engine
