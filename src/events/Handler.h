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
        _marks.reserve(InitialCapacity);
        EnsureWatchers();
    }

    void Subscribe(const Watcher& watcher, const Action& action) {
        const int index = IndexOf(action);
        if (index < 0) {
            _actions.push_back(action);
            _marks.push_back(0);
            EnsureWatchers();
            _watchers.push_back(watcher);
        } else if (_marks[static_cast<std::size_t>(index)] != 0) {
            // Subscribed again before the clean-up: it keeps its place and its first watcher.
            Unmark(static_cast<std::size_t>(index));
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
        const auto at = static_cast<std::size_t>(index);
        if (_marks[at] == 0) {
            _marks[at] = 1;
            ++_markedCount;
            _afterDelivery = true;
        }
    }

    void FullUnsubscribe(const Action& action) { FullUnsubscribe(IndexOf(action)); }

    void FullUnsubscribe(int index) {
        if (index < 0 || index >= static_cast<int>(_actions.size())) return;
        const auto at = static_cast<std::size_t>(index);
        if (_marks[at] != 0) Unmark(at);
        _actions.erase(_actions.begin() + index);
        _marks.erase(_marks.begin() + index);
        if (at < _watchers.size()) _watchers.erase(_watchers.begin() + index);
    }

    // One delivery, in subscription order. The length is read anew on each pass so handlers
    // subscribed meanwhile are reached; nothing here allocates. The common path is kept small:
    // a mark is looked at only while some entry is marked, and the work after a delivery
    // (deleting marked entries, letting go of a list the bus retired) runs only when there is
    // some.
    void Fire(const T& args) {
        if (_delivering) [[unlikely]]
            return FireNested(args);
        {
            const DeliveryScope scope(_delivering);
            Walk(args);
        }
        // An exception skips this: the marks wait for the next clean-up of the list.
        if (_afterDelivery) [[unlikely]]
            AfterDelivery(); // may end this list: nothing of it is touched afterwards
    }

    void CleanUp() override {
        // A clean-up asked for from inside a delivery (a handler loading a scene) waits for the
        // outermost delivery to end, so the running walk never sees entries move.
        if (_delivering || _markedCount == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            if (_marks[i] != 0) continue;
            if (kept != i) {
                _actions[kept] = std::move(_actions[i]);
                if (i < _watchers.size()) _watchers[kept] = std::move(_watchers[i]);
            }
            ++kept;
        }
        const std::size_t watchersKept = std::min(kept, _watchers.size());
        _actions.resize(kept);
        _watchers.resize(watchersKept);
        _marks.assign(kept, 0);
        _markedCount = 0;
        _afterDelivery = Retired();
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

    void Retire() override {
        HandlerBase::Retire();
        _afterDelivery = true;
    }

    const std::vector<Action>& Actions() const { return _actions; }
    bool IsMarked(const Action& action) const {
        const int index = IndexOf(action);
        return index >= 0 && _marks[static_cast<std::size_t>(index)] != 0;
    }
    std::size_t MarkedCount() const { return _markedCount; }
    bool InDelivery() const override { return _delivering; }

private:
    // Marks the list as delivering from the outermost delivery until it ends, also when a
    // handler throws. Only constants are stored, so one delivery never waits on the last one's
    // store as a counter would.
    class DeliveryScope {
    public:
        explicit DeliveryScope(bool& delivering) : _delivering(delivering) { _delivering = true; }
        ~DeliveryScope() { _delivering = false; }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        bool& _delivering;
    };

    // Compared as positions: the list may grow (and move) under the walk.
    void Walk(const T& args) {
        for (std::size_t i = 0; _actions.begin() + static_cast<std::ptrdiff_t>(i) < _actions.end(); ++i) {
            if (_markedCount != 0) [[unlikely]] {
                if (_marks[i] != 0) continue;
            }
            _actions[i](args);
        }
    }

    // A delivery from inside a handler of this list: the outer one cleans up afterwards.
    [[gnu::noinline]] void FireNested(const T& args) { Walk(args); }

    [[gnu::noinline]] void AfterDelivery() {
        CleanUp();
        if (Retired()) ReleaseRetired(this);
    }

    void Unmark(std::size_t at) {
        _marks[at] = 0;
        --_markedCount;
    }

    int IndexOf(const Action& action) const {
        const auto it = std::find(_actions.begin(), _actions.end(), action);
        return it == _actions.end() ? -1 : static_cast<int>(it - _actions.begin());
    }

    std::vector<Action> _actions;
    // One mark per entry, at its index: unsubscribed, waiting for the clean-up.
    std::vector<unsigned char> _marks;
    std::size_t _markedCount = 0;
    // Apart from the flag below: a delivery reads this after it stored that one.
    bool _afterDelivery = false;
    alignas(8) bool _delivering = false;
};

} // namespace Ostrel::Events
