#pragma once

#include "events/Watcher.h"

#include <vector>

namespace Ostrel::Events {

// The subscriber list of one event type, seen without its type.
class HandlerBase {
public:
    // Switches on the two error logs of misuse (subscribing twice, unsubscribing a stranger).
    static constexpr bool LogsEnabled = false;

    virtual ~HandlerBase() = default;
    HandlerBase(const HandlerBase&) = delete;
    HandlerBase& operator=(const HandlerBase&) = delete;

    // Deletes the marked entries.
    virtual void CleanUp() {}
    // Drops the handlers of destroyed watcher components; true when there were none.
    virtual bool FixWatchers() { return false; }

    // The watcher of each handler, at the handler's index.
    const std::vector<Watcher>& Watchers() const { return _watchers; }
    void EnsureWatchers() {
        if (_watchers.capacity() < InitialCapacity) _watchers.reserve(InitialCapacity);
    }

protected:
    static constexpr std::size_t InitialCapacity = 100;

    HandlerBase() = default;

    std::vector<Watcher> _watchers;
};

} // namespace Ostrel::Events
