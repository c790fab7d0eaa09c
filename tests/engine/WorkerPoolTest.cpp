/*
 * Checks that a WorkerPool runs posted work on its own threads, survives work that throws, and can
 * be waited for, shared or released from within. Work refers to variables of the test, so the pool
 * must be idle or destroyed before they go.
 */
#include "engine/WorkerPool.h"
#include "engine/Application.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using Engine::WorkerPool;

TEST(WorkerPool, RunsEveryPostedWorkOffTheCallingThreadBeforeJoining) {
    std::atomic<int> ran = 0;
    std::atomic<int> onCaller = 0;
    const auto caller = std::this_thread::get_id();
    {
        // Destroying the pool at the end of the block runs what is still queued before joining;
        // otherwise fewer than 100 might have run.
        WorkerPool pool(3);
        EXPECT_EQ(pool.ThreadCount(), 3u);
        for (int i = 0; i < 100; ++i) {
            pool.Post([&] {
                if (std::this_thread::get_id() == caller) ++onCaller;
                ++ran;
            });
        }
    }
    EXPECT_EQ(ran, 100);
    EXPECT_EQ(onCaller, 0);
}

TEST(WorkerPool, WaitIdleWaitsForWorkPostedByWork) {
    WorkerPool pool(2);
    std::atomic<int> depth = 0;
    // Each run posts the next until the 20th, so WaitIdle has to count running work and not just
    // an empty queue. It must also return before step is destroyed, since the pool was declared
    // earlier and goes later.
    std::function<void()> step = [&] {
        if (++depth < 20) pool.Post(step);
    };
    pool.Post(step);
    pool.WaitIdle();
    EXPECT_EQ(depth, 20);
}

TEST(WorkerPool, AFailingWorkIsLoggedAndTheOthersRun) {
    Engine::ScopedLogCapture log;
    std::atomic<int> ran = 0;
    {
        // With a single thread, the second work can run only if that thread outlived the
        // exception.
        WorkerPool pool(1);
        pool.Post([] { throw std::runtime_error("boom"); });
        pool.Post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Sink().Contains(Engine::LogLevel::Error, "WorkerPool.Run() Error: boom"));
}

TEST(WorkerPool, TheSharedPoolIsReplacedWhenTheApplicationResets) {
    // Held weakly, so the test does not itself keep the old pool alive.
    std::weak_ptr<WorkerPool> first = WorkerPool::Shared();
    EXPECT_EQ(WorkerPool::Shared(), first.lock());
    Engine::Application::Shutdown();
    EXPECT_TRUE(first.expired());
    EXPECT_NE(WorkerPool::Shared(), nullptr);
    Engine::Application::Shutdown();
}

TEST(WorkerPool, DroppingTheLastHolderFromItsOwnWorkDoesNotDeadlock) {
    std::atomic<bool> posted = false;
    std::atomic<bool> done = false;
    auto pool = std::make_shared<WorkerPool>(2);
    auto* raw = pool.get();
    // The work owns the pool, so resetting held runs the pool's destructor on one of its own
    // threads, which cannot join itself.
    raw->Post([held = std::move(pool), &posted, &done]() mutable {
        while (!posted) std::this_thread::yield(); // Post has returned: nobody else uses the pool
        held.reset();
        done = true;
    });
    posted = true;
    while (!done) std::this_thread::yield();
    SUCCEED();
}
