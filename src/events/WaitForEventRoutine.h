#pragma once

#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "events/EventManager.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace Ostrel::Events {

// Waits for an event of T: subscribes at its first step, ends at the first step after a
// matching event. It hands back no payload. Stopped or destroyed early, it unsubscribes, so a
// stopped wait leaves nothing behind in the list of T.
template <typename T>
class WaitForEventRoutine final : public Engine::IEnumerator {
public:
    using Filter = std::function<bool(const T&)>;
    using Action = Engine::Delegate<void(const T&)>;

    explicit WaitForEventRoutine(Filter filter) : _filter(std::move(filter)) {}
    ~WaitForEventRoutine() override {
        if (_state == State::Waiting) EventManager::Unsubscribe<T>(_handler);
    }
    WaitForEventRoutine(const WaitForEventRoutine&) = delete;
    WaitForEventRoutine& operator=(const WaitForEventRoutine&) = delete;

    bool MoveNext() override {
        switch (_state) {
        case State::Finished:
            return false;
        case State::NotStarted:
            _state = State::Waiting;
            _record = std::make_shared<Record>(Record{_filter, false});
            _handler = Action(_record, &Record::OnEvent);
            // The handler is its own watcher: the sweep after a scene load never drops it.
            EventManager::Instance().Sub<T>(Watcher::Of(&_handler), _handler);
            break;
        case State::Waiting:
            break;
        }
        if (_record->HasFired) {
            EventManager::Instance().Unsub<T>(_handler);
            _state = State::Finished;
            return false;
        }
        return true;
    }

    void Reset() override { throw std::logic_error("Specified method is not supported."); }

    // What the runner is handed after a step: always nothing, so it continues next frame.
    const void* Current() const { return nullptr; }

private:
    enum class State { NotStarted, Waiting, Finished };

    struct Record {
        Filter FilterCopy;
        bool HasFired;

        void OnEvent(const T& args) {
            if (!FilterCopy || FilterCopy(args)) HasFired = true;
        }
    };

    State _state = State::NotStarted;
    Filter _filter;
    std::shared_ptr<Record> _record;
    Action _handler;
};

} // namespace Ostrel::Events
