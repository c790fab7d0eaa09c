#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

// A hand-written step of a routine: MoveNext advances one frame and returns true while it goes on.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual void Reset() { throw std::logic_error("Specified method is not supported."); }
};

class AsyncOperation;

// Awaitables of a routine.
struct NextFrame {};
struct WaitForSeconds {
    float Seconds;
};
struct WaitForSecondsRealtime {
    float Seconds;
};
struct WaitUntil {
    std::function<bool()> Condition;
};
struct WaitWhile {
    std::function<bool()> Condition;
};

// A routine that continues over frames, written as a C++20 coroutine. It starts lazily on its
// first Step. Destroying or stopping it destroys its frame, so its RAII scopes close.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Advances the routine by one frame: true while it goes on. An exception thrown by the
    // routine (or a routine it waits for) leaves Step.
    bool Step();
    bool Done() const { return !_handle || _handle.done(); }
    bool Valid() const { return static_cast<bool>(_handle); }
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    struct promise_type {
        std::function<bool()> Ready;
        std::unique_ptr<IEnumerator> Nested;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return {}; }
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> operation);

        // A nested step: made its first move at once; the routine resumes in the step in which
        // the nested one ends.
        struct NestedAwaiter {
            promise_type* Promise;
            std::unique_ptr<IEnumerator> Inner;
            bool await_ready() { return !Inner->MoveNext(); }
            void await_suspend(Handle) { Promise->Nested = std::move(Inner); }
            void await_resume() {}
        };
        NestedAwaiter await_transform(std::unique_ptr<IEnumerator> inner) { return {this, std::move(inner)}; }
        NestedAwaiter await_transform(Routine&& inner);
    };

private:
    Handle _handle;
};

// Wraps a routine as a step object, so it can be nested or driven by hand.
class RoutineEnumerator final : public IEnumerator {
public:
    explicit RoutineEnumerator(Routine routine) : _routine(std::move(routine)) {}
    bool MoveNext() override { return _routine.Step(); }

private:
    Routine _routine;
};

using RoutineHandle = std::uint64_t;
constexpr RoutineHandle InvalidRoutine = 0;

// The host of routines that continue over frames.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual RoutineHandle StartCoroutine(std::unique_ptr<IEnumerator> steps) = 0;
    virtual void StopCoroutine(RoutineHandle handle) = 0;
};

} // namespace Engine
