#pragma once

#include "engine/Executor.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Runs posted work on a few worker threads, in the order it was posted (several at a time).
// Destruction runs what is still queued, then joins the threads.
class WorkerPool final : public IExecutor {
public:
    explicit WorkerPool(std::size_t threadCount);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> work) override;
    std::size_t ThreadCount() const { return _threads.size(); }
    // Blocks until everything posted so far, and what it posted in turn, has run.
    void WaitIdle();

    // The process's pool for file tasks, created on first use and dropped when the application
    // resets (its threads join once nobody holds it any more).
    static std::shared_ptr<WorkerPool> Shared();
    // WaitIdle on the shared pool when there is one (none is made for it).
    static void WaitSharedIdle();

private:
    // Shared with the threads, so that a thread whose own task drops the last holder of the pool
    // can still finish safely after the pool is gone.
    struct State {
        std::mutex Mutex;
        std::condition_variable Wake;
        std::condition_variable Idle;
        std::deque<std::function<void()>> Work;
        std::size_t Busy = 0;
        bool Stopping = false;
    };
    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
    std::vector<std::thread> _threads;
};

// Posts to the main-thread queue of the application that exists when the work is posted.
class MainThreadExecutor final : public IExecutor {
public:
    void Post(std::function<void()> work) override;
};

} // namespace Engine
