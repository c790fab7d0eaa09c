#pragma once

#include "engine/Delegate.h"
#include "engine/Log.h"
#include "events/HandlerBase.h"
#include "events/TypeName.h"

#include <algorithm>
#include <vector>

namespace Ostrel::Events {

// The subscriber list of event type T. Unsubscribing only marks a handler: entries never move
// while a delivery of T runs, and marked ones are deleted when the outermost delivery ends.
template <typename T>
class Handler final : public HandlerBase {
public:
    using Action = Engine::Delegate<void(const T&)>;

    Handler() {
        _actions.reserve(InitialCapacity);
        _removed.reserve(InitialCapacity);
        EnsureWatchers();
    }

    void Subscribe(const Watcher& watcher, const Action& action) {
        const auto marked = std::find(_removed.begin(), _removed.end(), action);
        if (marked != _removed.end()) _removed.erase(marked);
        if (IndexOf(action) < 0) {
            _actions.push_back(action);
            EnsureWatchers();
            _watchers.push_back(watcher);
        } else if constexpr (LogsEnabled) {
            Engine::Log::Error("{} tries to subscribe to {} again.", watcher.IsNull() ? "null" : FullTypeName(watcher.Type()),
                               FullTypeName(std::type_index(typeid(T))));
        }
    }

    void Unsubscribe(const Action& action) { SafeUnsubscribe(action); }

    void SafeUnsubscribe(const Action& action) {
        const int index = IndexOf(action);
        if constexpr (LogsEnabled) {
            if (index < 0) Engine::Log::Error("Trying to unsubscribe action {} without watcher.", FullTypeName(std::type_index(typeid(T))));
        }
        SafeUnsubscribe(index);
    }

    void SafeUnsubscribe(int index) {
        if (index < 0 || index >= static_cast<int>(_actions.size())) return;
        const Action& action = _actions[static_cast<std::size_t>(index)];
        if (!IsMarked(action)) _removed.push_back(action);
    }

    void FullUnsubscribe(const Action& action) { FullUnsubscribe(IndexOf(action)); }

    void FullUnsubscribe(int index) {
        if (index < 0 || index >= static_cast<int>(_actions.size())) return;
        const auto at = static_cast<std::size_t>(index);
        std::erase(_removed, _actions[at]);
        _actions.erase(_actions.begin() + index);
        if (at < _watchers.size()) _watchers.erase(_watchers.begin() + index);
    }

    // One delivery, in subscription order. The length is read anew on each pass so handlers
    // subscribed meanwhile are reached; nothing here allocates.
    void Fire(const T& args) {
        {
            const DeliveryScope scope(_deliveries);
            for (std::size_t i = 0; i < _actions.size(); ++i) {
                if (!IsMarked(_actions[i])) _actions[i](args);
            }
        }
        // An exception skips this: the marks wait for the next clean-up of the list.
        if (_deliveries == 0) CleanUp();
    }

    void CleanUp() override {
        // A clean-up asked for from inside a delivery (a handler loading a scene) waits for the
        // outermost delivery to end, so the running walk never sees entries move.
        if (_deliveries > 0 || _removed.empty()) return;
        for (const Action& marked : _removed) {
            const int index = IndexOf(marked);
            if (index < 0) continue;
            _actions.erase(_actions.begin() + index);
            if (static_cast<std::size_t>(index) < _watchers.size()) _watchers.erase(_watchers.begin() + index);
        }
        _removed.clear();
    }

    bool FixWatchers() override {
        CleanUp();
        EnsureWatchers();
        int found = 0;
        for (std::size_t i = 0; i < _watchers.size(); ++i) {
            if (_watchers[i].IsDestroyedComponent()) {
                SafeUnsubscribe(static_cast<int>(i));
                ++found;
            }
        }
        if (found > 0) CleanUp();
        return found == 0;
    }

    const std::vector<Action>& Actions() const { return _actions; }
    bool IsMarked(const Action& action) const { return std::find(_removed.begin(), _removed.end(), action) != _removed.end(); }
    std::size_t MarkedCount() const { return _removed.size(); }
    bool InDelivery() const { return _deliveries > 0; }

private:
    // Counts the deliveries of this list in progress, also when a handler throws.
    class DeliveryScope {
    public:
        explicit DeliveryScope(int& depth) : _depth(depth) { ++_depth; }
        ~DeliveryScope() { --_depth; }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        int& _depth;
    };

    int IndexOf(const Action& action) const {
        const auto it = std::find(_actions.begin(), _actions.end(), action);
        return it == _actions.end() ? -1 : static_cast<int>(it - _actions.begin());
    }

    std::vector<Action> _actions;
    std::vector<Action> _removed;
    int _deliveries = 0;
};

} // namespace Ostrel::Events
