#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

// A request to stop waiting, shared between the one who may cancel (the source) and the waits
// that honour it (the tokens). A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const { return _state && _state->Cancelled.load(std::memory_order_acquire); }

    // Runs the callback once when cancellation is requested: at once, on this thread, when it
    // already was; otherwise on the thread that cancels. Nothing happens for a token that can
    // never be cancelled.
    void Register(std::function<void()> callback) const {
        if (!_state) return;
        {
            std::lock_guard lock(_state->Mutex);
            if (!_state->Cancelled.load(std::memory_order_relaxed)) {
                _state->Callbacks.push_back(std::move(callback));
                return;
            }
        }
        callback();
    }

private:
    friend class CancellationTokenSource;

    struct State {
        std::mutex Mutex;
        std::atomic<bool> Cancelled = false;
        std::vector<std::function<void()>> Callbacks;
    };

    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->Cancelled.load(std::memory_order_acquire); }

    // The first call runs the registered callbacks on this thread, outside the source's lock, so
    // a callback may take locks of its own; later calls do nothing.
    void Cancel() {
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(_state->Mutex);
            if (_state->Cancelled.exchange(true, std::memory_order_acq_rel)) return;
            callbacks.swap(_state->Callbacks);
        }
        for (auto& callback : callbacks) callback();
    }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

// What a wait that was cancelled reports.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

} // namespace Engine
