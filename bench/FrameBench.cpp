// A steady frame at the start menu: what an idle frame costs against one whose layout was
// marked for a rebuild, and the heap allocations of an idle frame (there should be none).
#include "BenchSupport.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FramesPerRound = 50;

void BM_IdleFrameAtStartMenu(benchmark::State& state) {
    QuarvelBench::Quiet();
    QuarvelBench::BenchFolder folder;
    auto& app = Engine::Application::Instance();
    if (QuarvelBench::StartUp(folder.Path()) >= 600) {
        state.SkipWithError("the start menu did not show");
        Engine::Application::Shutdown();
        return;
    }
    app.RunFrames(120); // settle: tweens of the menu's entrance end, pools fill
    QuarvelBench::CheckAllocationsAreCounted(state);

    QuarvelBench::RatioMeter meter;
    std::size_t allocations = 0;
    for (auto _ : state) {
        meter.Round(
            [&] {
                const std::size_t before = QuarvelBench::Allocations();
                for (int i = 0; i < FramesPerRound; ++i) app.Frame();
                allocations += QuarvelBench::Allocations() - before;
            },
            [&] {
                for (int i = 0; i < FramesPerRound; ++i) {
                    for (const auto& canvas : Engine::UI::Canvas::RootCanvases())
                        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*canvas->GetGameObject());
                    app.Frame();
                }
            });
    }
    meter.Report(state);
    state.counters["us_per_idle_frame"] = meter.BestMeasured() * 1e6 / FramesPerRound;
    state.counters["us_per_rebuilt_frame"] = meter.BestBaseline() * 1e6 / FramesPerRound;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * FramesPerRound);
    if (allocations != 0) state.SkipWithError("an idle frame allocated");
    Engine::Application::Shutdown();
}
BENCHMARK(BM_IdleFrameAtStartMenu)->Unit(benchmark::kMillisecond);

} // namespace
