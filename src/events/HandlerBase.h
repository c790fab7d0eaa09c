#pragma once

#include "events/Watcher.h"

#include <memory>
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
    virtual bool InDelivery() const { return false; }

    // The watcher of each handler, at the handler's index.
    const std::vector<Watcher>& Watchers() const { return _watchers; }
    void EnsureWatchers() {
        if (_watchers.capacity() < InitialCapacity) _watchers.reserve(InitialCapacity);
    }

    // The bus lets go of a list while a handler of it runs (the handlers cleared, the bus
    // ended): the list is kept here until its outermost delivery ends, then it goes.
    static void KeepUntilDelivered(std::shared_ptr<HandlerBase> list);

protected:
    static constexpr std::size_t InitialCapacity = 100;

    HandlerBase() = default;

    virtual void Retire() { _retired = true; }
    bool Retired() const { return _retired; }
    // Ends a kept list; called as the last thing of its delivery.
    static void ReleaseRetired(const HandlerBase* list);

    std::vector<Watcher> _watchers;

private:
    bool _retired = false;
};

} // namespace Ostrel::Events
