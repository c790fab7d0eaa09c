/*
 * Checks what becomes of queued work when the application shuts down or a queue is emptied. Work
 * already begun must run to its end while the scene's objects still exist, however often it passes
 * between a worker and the main thread. Work posted later must be dropped and whatever it holds
 * released. The last test empties a queue whose dropped work posts to that same queue again.
 */
#include "engine/Application.h"
#include "engine/Executor.h"
#include "engine/GameObject.h"
#include "engine/WorkerPool.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace Engine;

namespace {

using ApplicationShutdownTest = QuarvelTest::TestWorld;

// Work handed back and forth between the shared pool and the main-thread queue, the way a
// data-file write and its continuation go. The queue is reached by plain pointer, as a
// worker holding the application's executor does.
struct Relay {
    MainThreadQueue* Main = nullptr;
    std::shared_ptr<WorkerPool> Pool;
    // Weak, so the relay can see whether the object is still there without keeping it alive
    // itself.
    std::weak_ptr<GameObject> Owner;
    // Atomic, because hops are counted on workers and on the main thread.
    std::atomic<int> Hops = 0;
    std::atomic<int> MainStepsWithoutOwner = 0;
};

// Counts itself, then posts the next hop to the other side. The number left includes this hop and
// must start at 1 or more: with 2 from a worker, the worker's hop posts one with 1 to the main
// thread, which counts and stops.
void Hop(const std::shared_ptr<Relay>& relay, int left, bool onWorker) {
    ++relay->Hops;
    if (!onWorker) {
        auto owner = relay->Owner.lock();
        // A destroyed object can still be referred to, so a pointer that locks is not proof
        // enough.
        if (!owner || owner->IsDestroyed()) ++relay->MainStepsWithoutOwner;
    }
    if (left == 1) return;
    if (onWorker) {
        relay->Main->Post([relay, left] { Hop(relay, left - 1, false); });
        return;
    }
    relay->Pool->Post([relay, left] { Hop(relay, left - 1, true); });
}

TEST_F(ApplicationShutdownTest, WorkUnderWayEndsWhileTheSceneIsStillThere) {
    struct Case {
        const char* Name;
        int Hops;
        bool StartOnWorker;
    };
    const Case cases[] = {
        {"one step on a worker", 1, true},
        {"a worker, then the main thread", 2, true},
        {"a long relay begun on a worker", 41, true},
        {"a long relay begun on the main thread", 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto relay = std::make_shared<Relay>();
        // Fetched again for each case, because the shutdown ending the previous case took its
        // application with it.
        relay->Main = &App().MainThread();
        relay->Pool = WorkerPool::Shared();
        auto owner = GameObject::Create("owner");
        relay->Owner = owner;
        if (c.StartOnWorker) {
            relay->Pool->Post([relay, hops = c.Hops] { Hop(relay, hops, true); });
        } else {
            relay->Main->Post([relay, hops = c.Hops] { Hop(relay, hops, false); });
        }
        // Leaves the scene as the owner's keeper; with this reference held, the object would
        // outlive the scene and the check would prove less.
        owner.reset();
        Application::Shutdown();
        EXPECT_EQ(relay->Hops, c.Hops);
        EXPECT_EQ(relay->MainStepsWithoutOwner, 0);
    }
}

TEST_F(ApplicationShutdownTest, WorkPostedAfterTheApplicationIsGoneIsDroppedAndReleased) {
    // A shared reference keeps the queue itself alive past the shutdown, so the late post reaches
    // a real object.
    const std::shared_ptr<MainThreadQueue> queue = App().MainThreadPtr();
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    std::atomic<bool> ran = false;
    Application::Shutdown();
    // The value is moved on into the posted work, which needs a mutable lambda. No copy stays
    // behind, so the weak pointer expires only if the queue lets the work go.
    std::thread worker([&queue, &ran, held = std::move(held)]() mutable { queue->Post([&ran, held = std::move(held)] { ran = true; }); });
    worker.join();
    EXPECT_EQ(queue->Pending(), 0u);
    EXPECT_EQ(queue->Drain(), 0u);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(watch.expired());
}

// Dropped work may hold something whose end posts again (a file capture handing its file on).
struct PostsWhenDropped {
    // A plain pointer: a shared one would make the queue own work that owns the queue.
    MainThreadQueue* Queue;
    std::shared_ptr<int> Reposted;
    ~PostsWhenDropped() {
        Queue->Post([reposted = Reposted] { ++*reposted; });
    }
};

TEST(MainThreadQueueTest, DroppingWaitingWorkMayPostAgain) {
    struct Case {
        const char* Name;
        bool Close;
        std::size_t PendingAfter;
    };
    const Case cases[] = {
        {"cleared: the new work waits for the next drain", false, 1},
        {"closed: the new work is dropped too", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto queue = std::make_shared<MainThreadQueue>();
        auto reposted = std::make_shared<int>(0);
        // Built in place behind a shared pointer, so the destructor posts once however often the
        // lambda is copied or moved.
        queue->Post([dropped = std::shared_ptr<PostsWhenDropped>(new PostsWhenDropped{queue.get(), reposted})] {});
        if (c.Close) {
            queue->Close();
        } else {
            queue->Clear();
        }
        EXPECT_EQ(queue->Pending(), c.PendingAfter);
        queue->Drain();
        EXPECT_EQ(*reposted, c.Close ? 0 : 1);
    }
}

} // namespace
