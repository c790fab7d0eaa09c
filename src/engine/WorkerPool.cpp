/*
 * Runs queued functions on a fixed set of threads. Post appends to a deque and wakes one worker;
 * Run takes from the front, runs the function with the mutex released, and signals WaitIdle once
 * the deque is empty and no worker is busy. The queue, flags and condition variables live in a
 * State that each thread co-owns. One lazily made pool is shared by the process behind its own
 * mutex and dropped by an application reset hook.
 */
#include "engine/WorkerPool.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine {

WorkerPool::WorkerPool(std::size_t threadCount) : _state(std::make_shared<State>()) {
    // With no thread at all, posted work would never run and WaitIdle would block for good, so 0
    // becomes 1.
    threadCount = std::max<std::size_t>(threadCount, 1);
    _threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) _threads.emplace_back([state = _state] { Run(state); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex so that a worker cannot test the flag, miss the change and then
        // sleep through the wake-up.
        std::lock_guard lock(_state->Mutex);
        _state->Stopping = true;
    }
    _state->Wake.notify_all();
    for (auto& thread : _threads) {
        // The last holder may be one of the pool's own tasks: that thread cannot join itself.
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
        } else {
            thread.join();
        }
    }
}

void WorkerPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_state->Mutex);
        _state->Work.push_back(std::move(work));
    }
    _state->Wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_state->Mutex);
    // An empty deque is not enough: a task already taken out counts only in Busy. For the same
    // reason a pool task must not call this, since its own Busy count would never drop.
    _state->Idle.wait(lock, [this] { return _state->Work.empty() && _state->Busy == 0; });
}

void WorkerPool::Run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->Mutex);
    for (;;) {
        state->Wake.wait(lock, [&state] { return state->Stopping || !state->Work.empty(); });
        if (state->Work.empty()) return; // stopping, and nothing is left to run
        auto work = std::move(state->Work.front());
        state->Work.pop_front();
        ++state->Busy;
        // Released while the task runs, so that other workers can take work and the task itself
        // may call Post.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("WorkerPool.Run() Error: {}", e.what());
        } catch (...) {
            Log::Error("WorkerPool.Run() Error: unknown exception");
        }
        work = nullptr; // what the work held goes before the pool counts it done
        lock.lock();
        --state->Busy;
        if (state->Work.empty() && state->Busy == 0) state->Idle.notify_all();
    }
}

namespace {
std::mutex& SharedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<WorkerPool>& SharedPool() {
    static std::shared_ptr<WorkerPool> pool;
    return pool;
}
} // namespace

std::shared_ptr<WorkerPool> WorkerPool::Shared() {
    static std::once_flag hook;
    std::call_once(hook, [] {
        Application::AddResetHook([] {
            // Declared outside the locked block so that the pool's destructor, which may join
            // threads, runs after the mutex is released; a task still running may itself call
            // Shared.
            std::shared_ptr<WorkerPool> dropped;
            {
                std::lock_guard lock(SharedMutex());
                dropped.swap(SharedPool());
            }
        });
    });
    std::lock_guard lock(SharedMutex());
    auto& pool = SharedPool();
    // hardware_concurrency may report 0 when it is unknown, which gives 2 threads; 16 gives 4.
    if (!pool) pool = std::make_shared<WorkerPool>(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4));
    return pool;
}

void WorkerPool::WaitSharedIdle() {
    std::shared_ptr<WorkerPool> pool;
    {
        std::lock_guard lock(SharedMutex());
        // Only the pointer is taken under the lock; waiting with it held would block a task that
        // calls Shared.
        pool = SharedPool();
    }
    if (pool) pool->WaitIdle();
}

void MainThreadExecutor::Post(std::function<void()> work) { Application::Instance().MainThread().Post(std::move(work)); }

} // namespace Engine
