/*
 * Checks a lock that can be waited for with a callback, by a blocking call or by a try that gives
 * up at once. Most tests run on one thread with an executor that runs its work only when told, so
 * the state between a release and the waiter's callback can be examined. The last test puts pool
 * tasks and blocking threads against each other on one counter.
 */
#include "engine/AsyncLock.h"
#include "engine/WorkerPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using Engine::AsyncLock;
using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::LockWait;
using Engine::ManualExecutor;

namespace {

struct AsyncLockTest : ::testing::Test {
    std::shared_ptr<ManualExecutor> Executor = std::make_shared<ManualExecutor>();
    AsyncLock Lock;
    std::vector<int> Order;

    // Queues a waiter that notes its number when it gets the lock.
    void Queue(int number, const CancellationToken& token = {}) {
        // A failed wait is noted as the negative number, so callers count from 1: zero would read
        // the same either way.
        Lock.WaitThen(Executor, token, [this, number](bool acquired, bool) { Order.push_back(acquired ? number : -number); });
    }
};

} // namespace

TEST_F(AsyncLockTest, AFreeLockIsTakenInsideTheCall) {
    bool acquired = false;
    bool synchronous = false;
    Lock.WaitThen(Executor, {}, [&](bool a, bool s) { acquired = a, synchronous = s; });
    EXPECT_TRUE(acquired);
    EXPECT_TRUE(synchronous);
    EXPECT_EQ(Lock.CurrentCount(), 0);
    EXPECT_EQ(Executor->Pending(), 0u);
}

TEST_F(AsyncLockTest, WaitersGetTheLockOneAtATimeInArrivalOrder) {
    // The test holds the lock itself, so the waiters below have to queue.
    ASSERT_TRUE(Lock.TryWait());
    Queue(1);
    Queue(2);
    Queue(3);
    EXPECT_EQ(Lock.WaitingCount(), 3u);
    // Running the executor while the lock is held shows that no callback was posted early.
    Executor->RunAll();
    EXPECT_TRUE(Order.empty());

    for (int expected = 1; expected <= 3; ++expected) {
        // The callbacks do not release, so the test does it for them: the first release ends its
        // own hold, the next one waiter 1's.
        Lock.Release();
        EXPECT_EQ(Lock.CurrentCount(), 0) << "handed over, never free in between";
        Executor->RunAll();
        ASSERT_EQ(Order.size(), static_cast<std::size_t>(expected));
        EXPECT_EQ(Order.back(), expected);
        EXPECT_FALSE(Lock.TryWait());
    }
    Lock.Release();
    EXPECT_EQ(Lock.CurrentCount(), 1);
}

TEST_F(AsyncLockTest, ACancelledTokenFailsTheWaitEvenWhenTheLockIsFree) {
    CancellationTokenSource source;
    source.Cancel();
    EXPECT_EQ(Lock.WaitAsync(Executor, source.Token(), [](bool) {}), LockWait::Cancelled);
    EXPECT_EQ(Lock.CurrentCount(), 1);
}

TEST_F(AsyncLockTest, CancellingAQueuedWaitSkipsItAndTheNextWaiterGetsTheLock) {
    ASSERT_TRUE(Lock.TryWait());
    CancellationTokenSource source;
    // Only the first waiter carries the token, so the cancel must leave the second in the queue.
    Queue(1, source.Token());
    Queue(2);
    source.Cancel();
    Executor->RunAll();
    EXPECT_EQ(Order, (std::vector<int>{-1}));
    EXPECT_EQ(Lock.WaitingCount(), 1u);

    Lock.Release();
    Executor->RunAll();
    EXPECT_EQ(Order, (std::vector<int>{-1, 2}));
    source.Cancel(); // after the fact: nothing changes
    Executor->RunAll();
    EXPECT_EQ(Order.size(), 2u);
}

TEST_F(AsyncLockTest, ReleasingAFreeLockDoesNothing) {
    Lock.Release();
    Lock.Release();
    // Extra releases do not add up: after two of them one try succeeds and the next fails.
    EXPECT_EQ(Lock.CurrentCount(), 1);
    EXPECT_TRUE(Lock.TryWait());
    EXPECT_FALSE(Lock.TryWait());
}

TEST(AsyncLockThreads, AsynchronousAndBlockingWaitersExcludeEachOther) {
    auto pool = std::make_shared<Engine::WorkerPool>(4);
    AsyncLock lock;
    int guarded = 0; // changed only under the lock
    constexpr int PerSide = 200;
    for (int i = 0; i < PerSide; ++i) {
        pool->Post([&] {
            // The pool is also the executor, so the callback runs either inside this call or as a
            // later pool task.
            lock.WaitThen(pool, {}, [&](bool, bool) {
                ++guarded;
                lock.Release();
            });
        });
    }
    std::vector<std::thread> blocking;
    for (int t = 0; t < 2; ++t) {
        // Two threads of 100 rounds match the pool's 200 tasks, which makes 400 in all.
        blocking.emplace_back([&] {
            for (int i = 0; i < PerSide / 2; ++i) {
                lock.Wait();
                ++guarded;
                lock.Release();
            }
        });
    }
    for (auto& thread : blocking) thread.join();
    // Comes after the joins, since a blocking thread's last release may hand the lock to a waiter
    // whose callback still has to run on the pool.
    pool->WaitIdle();
    lock.Wait();
    EXPECT_EQ(guarded, 2 * PerSide);
}
