#pragma once

#include "engine/Delegate.h"
#include "engine/Log.h"
#include "events/HandlerBase.h"
#include "events/TypeName.h"

#include <algorithm>
#include <cstdint>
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
            _flags |= Changed;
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
            _flags |= Changed | AfterWork;
        }
    }

    void FullUnsubscribe(const Action& action) { FullUnsubscribe(IndexOf(action)); }

    void FullUnsubscribe(int index) {
        if (index < 0 || index >= static_cast<int>(_actions.size())) return;
        const auto at = static_cast<std::size_t>(index);
        if (_marks[at] != 0) Unmark(at);
        _flags |= Changed;
        _actions.erase(_actions.begin() + index);
        _marks.erase(_marks.begin() + index);
        if (at < _watchers.size()) _watchers.erase(_watchers.begin() + index);
    }

    // One delivery, in subscription order; nothing here allocates. The common case (no delivery
    // of this list running, nothing marked, the list still the bus's) walks the entries as they
    // were at the start and looks after each handler at one flag: any change a handler makes
    // (subscribing, unsubscribing, the list let go of) hands the rest of the walk to the careful
    // path, which reads the length anew on each pass, so handlers subscribed meanwhile are
    // reached, and skips marked entries.
    void Fire(const T& args) {
        if (_flags & (Delivering | AfterWork)) [[unlikely]]
            return FireCarefully(args, 0);
        const Action* const first = _actions.data();
        const Action* const end = first + _actions.size();
        _flags = Delivering; // also forgets changes made outside a delivery
        try {
            // One test per handler: the end of the list and any change are told apart afterwards.
            if (first != end) [[likely]] {
                const Action* it = first;
                bool changed;
                for (;;) {
                    (*it)(args);
                    ++it;
                    changed = _flags != Delivering;
                    if ((it == end) | changed) break;
                }
                // The storage may have moved: only the position is carried over, as a number.
                if (changed) [[unlikely]]
                    return ContinueCarefully(args, (reinterpret_cast<std::uintptr_t>(it) - reinterpret_cast<std::uintptr_t>(first)) / sizeof(Action));
            }
        } catch (...) {
            // The marks wait for the next clean-up of the list.
            _flags &= ~Delivering;
            throw;
        }
        _flags = 0;
    }

    void CleanUp() override {
        // A clean-up asked for from inside a delivery (a handler loading a scene) waits for the
        // outermost delivery to end, so the running walk never sees entries move.
        if ((_flags & Delivering) || _markedCount == 0) return;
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
        _flags |= AfterWork;
    }

    const std::vector<Action>& Actions() const { return _actions; }
    bool IsMarked(const Action& action) const {
        const int index = IndexOf(action);
        return index >= 0 && _marks[static_cast<std::size_t>(index)] != 0;
    }
    std::size_t MarkedCount() const { return _markedCount; }
    bool InDelivery() const override { return (_flags & Delivering) != 0; }

private:
    // The list's state in one word, so the common delivery reads it once and stores constants. A
    // whole word: a byte stored and read back around each handler cost a sixth of a delivery.
    static constexpr std::uint32_t Delivering = 1; // a delivery of this list runs
    static constexpr std::uint32_t Changed = 2;    // entries or marks changed since it began
    static constexpr std::uint32_t AfterWork = 4;  // marked entries to delete, or a retired list to end

    // The outermost delivery from `from` on, or a delivery from inside a handler of this list
    // (the outer one cleans up afterwards).
    [[gnu::noinline]] void FireCarefully(const T& args, std::size_t from) {
        if (_flags & Delivering) return Walk(args, from);
        _flags = (_flags & AfterWork) | Delivering;
        ContinueCarefully(args, from);
    }

    // The rest of an outermost delivery, with the length read anew and the marks looked at.
    [[gnu::noinline]] void ContinueCarefully(const T& args, std::size_t from) {
        try {
            Walk(args, from);
        } catch (...) {
            _flags &= ~Delivering;
            throw;
        }
        _flags &= ~(Delivering | Changed);
        if (_flags & AfterWork) AfterDelivery(); // may end this list: nothing of it is touched afterwards
    }

    // Compared as positions: the list may grow (and move) under the walk.
    void Walk(const T& args, std::size_t from) {
        for (std::size_t i = from; _actions.begin() + static_cast<std::ptrdiff_t>(i) < _actions.end(); ++i) {
            if (_markedCount != 0) {
                if (_marks[i] != 0) continue;
            }
            _actions[i](args);
        }
    }

    void AfterDelivery() {
        CleanUp();
        if (!Retired()) {
            _flags &= ~AfterWork;
            return;
        }
        ReleaseRetired(this);
    }

    void Unmark(std::size_t at) {
        _marks[at] = 0;
        --_markedCount;
        _flags |= Changed;
    }

    int IndexOf(const Action& action) const {
        const auto it = std::find(_actions.begin(), _actions.end(), action);
        return it == _actions.end() ? -1 : static_cast<int>(it - _actions.begin());
    }

    std::vector<Action> _actions;
    // One mark per entry, at its index: unsubscribed, waiting for the clean-up.
    std::vector<unsigned char> _marks;
    std::size_t _markedCount = 0;
    std::uint32_t _flags = 0;
};

} // namespace Ostrel::Events
