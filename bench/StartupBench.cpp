// Start-up to the start menu (definitions, the game state's first load and save), loading the
// definitions alone, and writing and reading the save file. Times are wall-clock per run.
#include "BenchSupport.h"
#include "core/GameState.h"
#include "core/config/defs/DefsHolder.h"
#include "core/persistence/SaveDocuments.h"
#include "engine/Application.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using QuarvelBench::BenchFolder;
using QuarvelBench::Quiet;
using QuarvelBench::StartUp;

void BM_StartupToStartMenu(benchmark::State& state) {
    Quiet();
    BenchFolder folder;
    int frames = 0;
    for (auto _ : state) {
        frames = StartUp(folder.Path());
        // The shutdown is not timed but is needed: if the menu were still showing, the next
        // StartUp would return after 0 frames.
        state.PauseTiming();
        Engine::Application::Shutdown();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToStartMenu)->Unit(benchmark::kMillisecond);

void BM_LoadDefinitions(benchmark::State& state) {
    Quiet();
    // Only the assets path is set; no scene is loaded, so the time is that of the definitions
    // alone.
    Engine::Application::Instance().AssetsPath = QUARVEL_ASSETS_DIR;
    for (auto _ : state) benchmark::DoNotOptimize(Quarvel::Core::DefsHolder::CreateFromAssets());
    Engine::Application::Shutdown();
}
BENCHMARK(BM_LoadDefinitions)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadSave(benchmark::State& state) {
    Quiet();
    BenchFolder folder;
    // The frame count is ignored, because this benchmark needs the game state rather than the
    // menu, and checks for it next.
    StartUp(folder.Path());
    auto* game = Quarvel::Core::GameState::Instance();
    if (!game) {
        state.SkipWithError("no game state after start-up");
        return;
    }
    // Generated once outside the loop, so building the document is not part of the time.
    const auto document = game->GenerateStateXmlDoc();
    for (auto _ : state) {
        // The write comes first so that the read finds the file under the same name. One
        // iteration's time is the sum of both.
        Ostrel::Utils::XmlUtils::SaveXmlDocument(document.get(), "bench-save.xml", true);
        benchmark::DoNotOptimize(Ostrel::Utils::XmlUtils::LoadXmlDocumentFromSave("bench-save.xml"));
    }
    Engine::Application::Shutdown();
}
BENCHMARK(BM_WriteAndReadSave)->Unit(benchmark::kMicrosecond);

} // namespace
