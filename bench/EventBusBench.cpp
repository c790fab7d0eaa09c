#include "engine/Application.h"
#include "events/EventManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Every allocation of this binary is counted, so a benchmark can show that a delivery makes none.
namespace {
std::atomic<std::size_t> g_allocations{0};

[[gnu::noinline]] void* CountedAllocate(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void* CountedAllocateOrThrow(std::size_t size) {
    if (void* p = CountedAllocate(size)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return CountedAllocateOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void* operator new(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace {

struct BenchEvent {
    int Value = 0;
};

class Counter {
public:
    void OnEvent(const BenchEvent& e) { _sum += e.Value; }
    long Sum() const { return _sum; }

private:
    long _sum = 0;
};

void BM_FireToHandlers(benchmark::State& state) {
    using Ostrel::Events::EventManager;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        EventManager::Subscribe<BenchEvent>(counters.back().get(), &Counter::OnEvent);
    }
    EventManager::Fire(BenchEvent{0}); // the list exists before the measured loop
    {
        const std::size_t probe = g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(std::make_unique<int>(1));
        if (g_allocations.load(std::memory_order_relaxed) == probe) state.SkipWithError("allocations are not being counted");
    }

    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        EventManager::Fire(BenchEvent{1});
    }
    const std::size_t allocations = g_allocations.load(std::memory_order_relaxed) - before;

    state.counters["allocs_per_fire"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["handlers"] = static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(counters.front()->Sum());
    if (allocations != 0) state.SkipWithError("a delivery allocated");
    Engine::Application::Shutdown();
}

} // namespace

BENCHMARK(BM_FireToHandlers)->Arg(1)->Arg(10)->Arg(100);
