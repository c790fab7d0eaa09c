#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Where a piece of work runs.
class IExecutor {
public:
    virtual ~IExecutor() = default;
    virtual void Post(std::function<void()> work) = 0;
};

// Work posted from any thread runs on the main thread when the queue is drained, once per frame.
class MainThreadQueue final : public IExecutor {
public:
    // On a closed queue the work is dropped at once (on the posting thread), never run.
    void Post(std::function<void()> work) override;
    // Runs what was posted before the call; work posted meanwhile waits for the next drain.
    std::size_t Drain();
    std::size_t Pending() const;
    // Drops what waits. Dropped work may post again as it goes (what it held ends).
    void Clear();
    // Nothing will drain the queue any more (its application is gone): drops what waits and
    // whatever is posted later.
    void Close();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _work;
    bool _closed = false;
    // The drained batch's storage, kept so a frame's drain allocates nothing.
    std::vector<std::function<void()>> _spare;
};

// Runs work only when a test says so.
class ManualExecutor final : public IExecutor {
public:
    void Post(std::function<void()> work) override;
    // Runs one piece of work; false when none was waiting.
    bool RunOne();
    // Runs until nothing is waiting, work posted meanwhile included.
    std::size_t RunAll();
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _work;
};

// Runs work at once, inside Post.
class InlineExecutor final : public IExecutor {
public:
    void Post(std::function<void()> work) override { work(); }
};

} // namespace Engine
