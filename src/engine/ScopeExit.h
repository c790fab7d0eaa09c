#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

// Runs its work when the scope it lives in ends, however it ends (a return, an exception, a
// routine's frame destroyed while it waits).
template <typename F>
class ScopeExit {
public:
    explicit ScopeExit(F work) : _work(std::move(work)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        // A work that can be empty (a std::function handed back by a registration) may be.
        if constexpr (std::is_constructible_v<bool, F&>) {
            if (!static_cast<bool>(_work)) return;
        }
        _work();
    }

private:
    F _work;
};

} // namespace Engine
