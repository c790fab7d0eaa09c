// A level in play: one frame with every controller updated, as a share of a 60 Hz frame and
// with the heap allocations of a steady frame; and a whole level played by the autoplayer, as a
// multiple of real time.
#include "BenchSupport.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "game/autoplay/Autoplayer.h"
#include "game/flow/LevelStarter.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

// The game from its first scene with an autoplayer of `levels`; false when no level started.
bool StartPlaying(const QuarvelBench::BenchFolder& folder, int levels, std::shared_ptr<Quarvel::Game::Autoplayer>& player) {
    auto& app = Engine::Application::Instance();
    app.DataPath = folder.Path();
    app.AssetsPath = QUARVEL_ASSETS_DIR;
    // A fixed seed, so each start draws the same random sequence from here.
    Engine::Random::Seed(2);
    com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    // Handed out through the reference, so the caller keeps the player and can ask it whether it
    // has finished.
    player = Quarvel::Game::Autoplayer::Create(levels);
    Quarvel::Scenes::RegisterScenes();
    app.Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    for (int i = 0; i < 600; ++i) {
        app.Frame();
        // Asked for again after each frame, since the starter may not exist until a scene has made
        // it.
        auto starter = Quarvel::Game::LevelStarter::Instance();
        if (starter && starter->IsPlaying) return true;
    }
    return false;
}

void BM_BusyLevelFrame(benchmark::State& state) {
    QuarvelBench::Quiet();
    QuarvelBench::BenchFolder folder;
    auto& app = Engine::Application::Instance();
    std::shared_ptr<Quarvel::Game::Autoplayer> player;
    if (!StartPlaying(folder, 1, player)) {
        state.SkipWithError("no level started");
        Engine::Application::Shutdown();
        return;
    }
    // 1200 frames, or 20 seconds at 60 frames a second, run before anything is measured.
    app.RunFrames(60 * 20); // clients on the map, the courier on its way
    QuarvelBench::CheckAllocationsAreCounted(state);
    std::size_t allocations = 0;
    std::size_t frames = 0;
    double best = 1e9;
    for (auto _ : state) {
        const std::size_t before = QuarvelBench::Allocations();
        const auto t0 = std::chrono::steady_clock::now();
        app.Frame();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // The quickest frame is the one least disturbed by other load. Allocations are summed over
        // all the frames instead, so a single frame that allocates still shows.
        best = std::min(best, took);
        allocations += QuarvelBench::Allocations() - before;
        ++frames;
    }
    // A best frame of 0.002 s gives 0.002 * 60 = 0.12, that is 12% of the budget.
    state.counters["share_of_16_7ms"] = best / FrameBudgetSeconds;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    Engine::Application::Shutdown();
}
// The fixed count makes the measured stretch the 600 frames after the warm-up, rather than a
// length the library picks by speed.
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_WholeLevelPlayed(benchmark::State& state) {
    QuarvelBench::Quiet();
    for (auto _ : state) {
        // Start-up and shutdown are kept out of the reported time; only the play between them is
        // meant to count.
        state.PauseTiming();
        QuarvelBench::BenchFolder folder;
        auto& app = Engine::Application::Instance();
        std::shared_ptr<Quarvel::Game::Autoplayer> player;
        const bool started = StartPlaying(folder, 1, player);
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("no level started");
            break;
        }
        const double gameBefore = app.TimeValues().RealtimeSinceStartup;
        const auto t0 = std::chrono::steady_clock::now();
        int frames = 0;
        // At most 36000 frames, ten minutes at 60 a second, so a level that never finishes cannot
        // hang the run. The counters are still written when the limit is reached.
        while (!player->Finished() && frames < 60 * 60 * 10) {
            app.Frame();
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // If the application's clock moves on 120 s while 2 s pass on the wall, this is 60. Each
        // iteration overwrites the counters, so the last one is reported.
        state.counters["times_real_time"] = wall > 0.0 ? (app.TimeValues().RealtimeSinceStartup - gameBefore) / wall : 0.0;
        state.counters["frames"] = frames;
        state.PauseTiming();
        // The application is a single instance, so it must be shut down before the next iteration
        // starts the game again.
        Engine::Application::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeLevelPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
