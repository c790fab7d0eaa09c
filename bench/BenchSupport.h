#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <limits>

namespace QuarvelBench {

// A temporary data folder for one benchmark, removed afterwards.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Only errors reach the console.
void Quiet();

// Runs the start-up scene headless with the data folder until the start menu shows; returns
// the frames it took (600 at most).
int StartUp(const std::filesystem::path& data);

// Heap allocations made by this process so far (every operator new of the binary is counted).
std::size_t Allocations();

// Fails the benchmark when allocations are not being counted (an allocator linked in front).
void CheckAllocationsAreCounted(benchmark::State& state);

// Times a measured piece of work against a baseline in alternating rounds of the same run and
// reports the ratio of their best rounds, so load on the machine moves both alike.
class RatioMeter {
public:
    template <typename Measured, typename Baseline>
    void Round(Measured&& measured, Baseline&& baseline) {
        const auto t0 = Clock::now();
        measured();
        const auto t1 = Clock::now();
        baseline();
        const auto t2 = Clock::now();
        _measured = std::min(_measured, Seconds(t1 - t0));
        _baseline = std::min(_baseline, Seconds(t2 - t1));
    }

    double Ratio() const { return _baseline > 0.0 ? _measured / _baseline : 0.0; }
    double BestMeasured() const { return _measured; }
    double BestBaseline() const { return _baseline; }

    void Report(benchmark::State& state, const char* name = "ratio") const { state.counters[name] = Ratio(); }

private:
    using Clock = std::chrono::steady_clock;
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

    double _measured = std::numeric_limits<double>::infinity();
    double _baseline = std::numeric_limits<double>::infinity();
};

} // namespace QuarvelBench
