// Event delivery against a plain loop over as many std::function handlers doing the same work.
#include "BenchSupport.h"
#include "engine/Application.h"
#include "events/EventManager.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct BenchEvent {
    int Value = 0;
};

class Counter {
public:
    void OnEvent(const BenchEvent& e) { _sum += e.Value; }
    long Sum() const { return _sum; }

private:
    // Both sides of the comparison add to this: with an event value of 1 a meter round adds 2000
    // from the bus and 2000 from the plain loop.
    long _sum = 0;
};

constexpr int FiresPerRound = 2000;

// Both loops sit at the start of a function of their own, aligned alike, so where the linker puts
// them does not decide the ratio.
[[gnu::noinline, gnu::aligned(64)]] void FireRound() {
    const BenchEvent e{1};
    for (int k = 0; k < FiresPerRound; ++k) {
        // Makes the compiler treat the event as seen from outside, so it cannot fold the repeated
        // deliveries together.
        benchmark::DoNotOptimize(&e);
        Ostrel::Events::EventManager::Fire(e);
    }
}

[[gnu::noinline, gnu::aligned(64)]] void PlainRound(const std::vector<std::function<void(const BenchEvent&)>>& plain) {
    const BenchEvent e{1};
    for (int k = 0; k < FiresPerRound; ++k) {
        benchmark::DoNotOptimize(&e);
        for (const auto& f : plain) f(e);
    }
}

void BM_FireToHandlers(benchmark::State& state) {
    using Ostrel::Events::EventManager;
    const auto handlers = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<std::function<void(const BenchEvent&)>> plain;
    for (int i = 0; i < handlers; ++i) {
        counters.push_back(std::make_unique<Counter>());
        // The raw pointer stays good while the vector grows, because only the unique_ptr moves,
        // not the Counter.
        Counter* counter = counters.back().get();
        EventManager::Subscribe<BenchEvent>(counter, &Counter::OnEvent);
        plain.emplace_back([counter](const BenchEvent& e) { counter->OnEvent(e); });
    }
    // A value of 0 leaves the sums as they were.
    EventManager::Fire(BenchEvent{0}); // the list exists before the measured loop
    QuarvelBench::CheckAllocationsAreCounted(state);

    QuarvelBench::RatioMeter meter;
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The span covers both loops, so an allocation in the plain loop would count as well.
        const std::size_t before = QuarvelBench::Allocations();
        meter.Round(FireRound, [&plain] { PlainRound(plain); });
        allocations += QuarvelBench::Allocations() - before;
    }

    state.counters["ratio"] = meter.Ratio();
    // Time for one event to reach all the handlers, not one handler: a best round of 0.0001 s is
    // 100000 ns / 2000 = 50 ns.
    state.counters["ns_per_fire"] = meter.BestMeasured() * 1e9 / FiresPerRound;
    state.counters["ns_per_plain_loop"] = meter.BestBaseline() * 1e9 / FiresPerRound;
    state.counters["allocs_per_fire"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * FiresPerRound);
    state.counters["handlers"] = handlers;
    for (const auto& counter : counters) benchmark::DoNotOptimize(counter->Sum());
    if (allocations != 0) state.SkipWithError("a delivery allocated");
    // Shut down while the counters still exist, since the bus was given raw pointers to them.
    Engine::Application::Shutdown();
}

} // namespace

BENCHMARK(BM_FireToHandlers)->Arg(1)->Arg(10)->Arg(100);
