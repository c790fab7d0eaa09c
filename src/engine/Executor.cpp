/*
 * Holds posted work under a mutex and runs it with the mutex released, so running work can post
 * more without deadlock. MainThreadQueue takes all that waits as one batch, while ManualExecutor
 * takes single items from the front, oldest first.
 */
#include "engine/Executor.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        if (!_closed) {
            _work.push_back(std::move(work));
            return;
        }
    }
    work = nullptr; // outside the lock: what it held may post again
}

std::size_t MainThreadQueue::Drain() {
    // Work posted meanwhile (also by the work itself) waits for the next drain.
    std::vector<std::function<void()>> batch = std::move(_spare);
    {
        std::lock_guard lock(_mutex);
        if (_work.empty()) {
            _spare = std::move(batch);
            return 0;
        }
        // The waiting work moves to the batch and the spare's empty storage becomes the new queue.
        batch.swap(_work);
    }
    for (auto& work : batch) work();
    const std::size_t count = batch.size();
    batch.clear();
    _spare = std::move(batch);
    return count;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _work.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so it is destroyed after the unlock: what the dropped work held
    // may post here again.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(_mutex);
    dropped.swap(_work);
}

void MainThreadQueue::Close() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(_mutex);
    _closed = true;
    dropped.swap(_work);
}

void ManualExecutor::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _work.push_back(std::move(work));
}

bool ManualExecutor::RunOne() {
    std::function<void()> work;
    {
        std::lock_guard lock(_mutex);
        if (_work.empty()) return false;
        work = std::move(_work.front());
        _work.pop_front();
    }
    work();
    return true;
}

// With two items waiting, the first of which posts a third, this returns 3.
std::size_t ManualExecutor::RunAll() {
    std::size_t count = 0;
    while (RunOne()) ++count;
    return count;
}

std::size_t ManualExecutor::Pending() const {
    std::lock_guard lock(_mutex);
    return _work.size();
}

} // namespace Engine
