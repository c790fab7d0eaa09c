// Start-up to the start menu (definitions, the game state's first load and save), loading the
// definitions alone, and writing and reading the save file. Times are wall-clock per run.
#include "core/GameState.h"
#include "core/config/defs/DefsHolder.h"
#include "core/persistence/SaveDocuments.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

class BenchFolder {
public:
    BenchFolder() : _path(std::filesystem::temp_directory_path() / ("quarvel-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void Quiet() { Engine::Log::SetConsoleLevel(Engine::LogLevel::Error); }

bool StartMenuShown() {
    auto menu = Quarvel::Scenes::FindStartMenu();
    return menu && menu->ActiveInHierarchy();
}

// Runs the start-up scene until the start menu shows; the frame count is reported.
int StartUp(const std::filesystem::path& data) {
    auto& app = Engine::Application::Instance();
    app.AssetsPath = QUARVEL_ASSETS_DIR;
    app.DataPath = data;
    com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    Quarvel::Scenes::RegisterScenes();
    app.Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    int frames = 0;
    while (!StartMenuShown() && frames < 600) {
        app.Frame();
        ++frames;
    }
    return frames;
}

void BM_StartupToStartMenu(benchmark::State& state) {
    Quiet();
    BenchFolder folder;
    int frames = 0;
    for (auto _ : state) {
        frames = StartUp(folder.Path());
        state.PauseTiming();
        Engine::Application::Shutdown();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToStartMenu)->Unit(benchmark::kMillisecond);

void BM_LoadDefinitions(benchmark::State& state) {
    Quiet();
    Engine::Application::Instance().AssetsPath = QUARVEL_ASSETS_DIR;
    for (auto _ : state) benchmark::DoNotOptimize(Quarvel::Core::DefsHolder::CreateFromAssets());
    Engine::Application::Shutdown();
}
BENCHMARK(BM_LoadDefinitions)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadSave(benchmark::State& state) {
    Quiet();
    BenchFolder folder;
    StartUp(folder.Path());
    auto* game = Quarvel::Core::GameState::Instance();
    if (!game) {
        state.SkipWithError("no game state after start-up");
        return;
    }
    const auto document = game->GenerateStateXmlDoc();
    for (auto _ : state) {
        Ostrel::Utils::XmlUtils::SaveXmlDocument(document.get(), "bench-save.xml", true);
        benchmark::DoNotOptimize(Ostrel::Utils::XmlUtils::LoadXmlDocumentFromSave("bench-save.xml"));
    }
    Engine::Application::Shutdown();
}
BENCHMARK(BM_WriteAndReadSave)->Unit(benchmark::kMicrosecond);

} // namespace
