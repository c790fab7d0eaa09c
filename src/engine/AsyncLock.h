#pragma once

#include "engine/CancellationToken.h"
#include "engine/Executor.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Engine {

// How a wait for the lock began.
enum class LockWait {
    Acquired,  // taken at once, inside the call
    Cancelled, // the token was cancelled already: nothing taken
    Pending,   // queued: the continuation runs later on the given executor
};

// A counting semaphore with asynchronous waits, first come first served: a release hands the
// lock to the waiter that asked first, and that waiter's continuation is posted to the executor
// it named. Safe to use from any thread.
class AsyncLock {
public:
    explicit AsyncLock(int initialCount = 1, int maxCount = 1);
    ~AsyncLock();
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    // Takes the lock at once when it is free (nobody can be waiting then). Otherwise queues the
    // continuation, which later runs on the executor with true when the lock was handed over, or
    // with false when the token was cancelled first. A cancelled token fails the wait even when
    // the lock is free.
    LockWait WaitAsync(std::shared_ptr<IExecutor> executor, const CancellationToken& token, std::function<void(bool acquired)> onDeferred);

    // The same wait with one continuation for both ways: it runs inside the call (synchronous
    // true) when the outcome is known at once, otherwise on the executor.
    void WaitThen(std::shared_ptr<IExecutor> executor, const CancellationToken& token, std::function<void(bool acquired, bool synchronous)> next);

    bool TryWait();
    // Blocks the calling thread until the lock is taken.
    void Wait();
    // Gives the lock to the first waiter, or frees one count; at the maximum count it does nothing.
    void Release();

    int CurrentCount() const;
    std::size_t WaitingCount() const;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace Engine
