/*
 * Hands out a limited number of permits under one mutex and queues callers that find none left. A
 * waiter leaves the queue either through Release, which posts true, or through its token's Cancel,
 * which posts false; whichever removes it under the mutex owns its continuation. Continuations are
 * posted after the mutex is dropped, so they may call back into the lock.
 */
#include "engine/AsyncLock.h"

#include <algorithm>
#include <deque>
#include <future>
#include <mutex>
#include <utility>

namespace Engine {

struct AsyncLock::Impl {
    struct Waiter {
        std::shared_ptr<IExecutor> Executor;
        std::function<void(bool)> Continuation;
    };

    mutable std::mutex Mutex;
    int Count;
    int MaxCount;
    // Holds waiters only while Count is not above zero: WaitAsync queues only then, and Release
    // raises Count only when nobody waits.
    std::deque<std::shared_ptr<Waiter>> Waiters;

    Impl(int count, int maxCount) : Count(count), MaxCount(maxCount) {}

    // Called by a token's cancellation: a waiter still queued leaves the queue and hears false.
    void Cancel(const std::shared_ptr<Waiter>& waiter) {
        {
            std::lock_guard lock(Mutex);
            const auto it = std::find(Waiters.begin(), Waiters.end(), waiter);
            // Release took the waiter first, so its grant stands and the continuation still runs
            // only once.
            if (it == Waiters.end()) return;
            Waiters.erase(it);
        }
        auto continuation = std::move(waiter->Continuation);
        waiter->Executor->Post([continuation = std::move(continuation)] { continuation(false); });
    }
};

AsyncLock::AsyncLock(int initialCount, int maxCount) : _impl(std::make_shared<Impl>(initialCount, maxCount)) {}

AsyncLock::~AsyncLock() = default;

LockWait AsyncLock::WaitAsync(std::shared_ptr<IExecutor> executor, const CancellationToken& token, std::function<void(bool acquired)> onDeferred) {
    auto waiter = std::make_shared<Impl::Waiter>();
    {
        std::lock_guard lock(_impl->Mutex);
        if (token.IsCancellationRequested()) return LockWait::Cancelled;
        if (_impl->Count > 0) {
            --_impl->Count;
            return LockWait::Acquired;
        }
        waiter->Executor = std::move(executor);
        waiter->Continuation = std::move(onDeferred);
        _impl->Waiters.push_back(waiter);
    }
    // Registered outside the lock: a token cancelled meanwhile runs the callback at once, and the
    // callback takes the lock itself.
    if (token.CanBeCanceled()) {
        // The weak pointer lets a long-lived token outlast the lock without keeping its state
        // alive.
        token.Register([weak = std::weak_ptr<Impl>(_impl), waiter] {
            if (auto impl = weak.lock()) impl->Cancel(waiter);
        });
    }
    return LockWait::Pending;
}

void AsyncLock::WaitThen(std::shared_ptr<IExecutor> executor, const CancellationToken& token,
                         std::function<void(bool acquired, bool synchronous)> next) {
    // Copied into the lambda, not moved, because next is still needed below when the outcome is
    // known at once.
    const LockWait wait = WaitAsync(std::move(executor), token, [next](bool acquired) { next(acquired, false); });
    if (wait != LockWait::Pending) next(wait == LockWait::Acquired, true);
}

bool AsyncLock::TryWait() {
    std::lock_guard lock(_impl->Mutex);
    if (_impl->Count == 0) return false;
    --_impl->Count;
    return true;
}

void AsyncLock::Wait() {
    // Shared with the continuation, so the promise outlives this call while the granting thread
    // may still be inside set_value.
    auto granted = std::make_shared<std::promise<void>>();
    auto done = granted->get_future();
    const LockWait wait = WaitAsync(std::make_shared<InlineExecutor>(), CancellationToken::None(), [granted](bool) { granted->set_value(); });
    if (wait == LockWait::Pending) done.wait();
}

void AsyncLock::Release() {
    std::shared_ptr<Impl::Waiter> next;
    {
        std::lock_guard lock(_impl->Mutex);
        // With a maximum of 1, Count 0 and one waiter, the first Release leaves Count at 0, a
        // second raises it to 1 and a third changes nothing.
        if (!_impl->Waiters.empty()) {
            next = std::move(_impl->Waiters.front());
            _impl->Waiters.pop_front();
        } else if (_impl->Count < _impl->MaxCount) {
            ++_impl->Count;
        }
    }
    if (next) {
        // The count stays taken: the lock passes straight to the waiter.
        next->Executor->Post([continuation = std::move(next->Continuation)] { continuation(true); });
    }
}

int AsyncLock::CurrentCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->Count;
}

std::size_t AsyncLock::WaitingCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->Waiters.size();
}

} // namespace Engine
