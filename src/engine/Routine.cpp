/*
 * Drives a coroutine one step at a time. Each co_await leaves in the promise either a condition
 * (Ready) or an inner enumerator (Nested), or neither for NextFrame; Step polls what it finds and
 * resumes the body only once that wait is over.
 */
#include "engine/Routine.h"

#include "engine/AsyncOperation.h"
#include "engine/Time.h"

namespace Engine {

bool Routine::Step() {
    if (Done()) return false;
    auto& promise = _handle.promise();
    if (promise.Nested) {
        if (promise.Nested->MoveNext()) return true;
        promise.Nested.reset();
    } else if (promise.Ready) {
        if (!promise.Ready()) return true;
        // Cleared before resuming, since the body may set a new condition, and a NextFrame must
        // not find the old one.
        promise.Ready = nullptr;
    }
    _handle.resume();
    if (promise.Error) std::rethrow_exception(std::exchange(promise.Error, nullptr));
    return !_handle.done();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    // The deadline is fixed when the wait begins, on the scaled clock: 0.5 seconds awaited at 10.0
    // ends in the first step at or after 10.5.
    const double until = Time::TimeSinceStart() + wait.Seconds;
    Ready = [until] { return Time::TimeSinceStart() >= until; };
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    const double until = Time::RealtimeSinceStartup() + wait.Seconds;
    Ready = [until] { return Time::RealtimeSinceStartup() >= until; };
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    Ready = std::move(wait.Condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    Ready = [condition = std::move(wait.Condition)] { return !condition(); };
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    // A null operation counts as done.
    Ready = [operation = std::move(operation)] { return !operation || operation->IsDone(); };
    return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& inner) {
    return {this, std::make_unique<RoutineEnumerator>(std::move(inner))};
}

} // namespace Engine
