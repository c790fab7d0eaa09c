#pragma once

#include "engine/AsyncLock.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quarvel::Core {

// An object guarded by a semaphore of one count: one holder at a time, waiters served first
// come, first served. The object is read and changed by the holder only.
template <typename T>
class ObjectSemaphore {
public:
    explicit ObjectSemaphore(T obj) : _obj(std::move(obj)), _semaphoreSlim(1, 1) {}
    virtual ~ObjectSemaphore() = default;
    ObjectSemaphore(const ObjectSemaphore&) = delete;
    ObjectSemaphore& operator=(const ObjectSemaphore&) = delete;

    // Replaces the guarded object; called by the holder.
    void ChangeTarget(T target) { _obj = std::move(target); }
    // The guarded object; read by the holder.
    T& Target() { return _obj; }

    // Blocks until the guard is taken, then gives the object.
    T& Wait() {
        _semaphoreSlim.Wait();
        return _obj;
    }

    // Waits for the guard; `next` runs inside the call when the outcome is known at once,
    // otherwise on the executor. The holder reads the object with Target().
    void WaitAsync(std::shared_ptr<Engine::IExecutor> executor, const Engine::CancellationToken& cancellationToken,
                   std::function<void(bool acquired, bool synchronous)> next) {
        _semaphoreSlim.WaitThen(std::move(executor), cancellationToken, std::move(next));
    }
    Engine::LockWait TryWaitAsync(std::shared_ptr<Engine::IExecutor> executor, const Engine::CancellationToken& cancellationToken,
                                  std::function<void(bool acquired)> onDeferred) {
        return _semaphoreSlim.WaitAsync(std::move(executor), cancellationToken, std::move(onDeferred));
    }

    // Releases the guard when it is taken; releasing a free guard does nothing.
    void Release() { _semaphoreSlim.Release(); }
    bool IsTaken() const { return _semaphoreSlim.CurrentCount() == 0; }

    // Disposes the guarded object when it can be disposed (here: closed).
    virtual void Dispose() {
        if constexpr (requires { _obj->Close(); }) {
            if (_obj) _obj->Close();
        }
    }

private:
    T _obj;
    Engine::AsyncLock _semaphoreSlim;
};

} // namespace Quarvel::Core
