// The save's write against the bare durable replace of the same bytes (write and flush a
// temporary file, rename it over the target, flush the folder), measured in the same run. The
// counter "ratio" is the save's time over the bare replace's.
#include "core/GameState.h"
#include "core/persistence/SaveDocuments.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The replace with nothing around it: no backup, no checks, no logging.
bool BareDurableReplace(const fs::path& target, const std::string& bytes) {
    // The suffix goes after the whole name, so bare.xml gets bare.xml.tmp. Being in the same
    // folder keeps the rename within one file system, where it replaces the target in one step.
    const fs::path temporary = fs::path(target).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure. The flush comes before the rename, so the target's name
    // never points at bytes that have not been flushed.
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even when the write
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) return false;
    // The rename changes the folder's entry, which needs a flush of its own to survive a power
    // loss.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    ok = ::fsync(folder) == 0;
    return ::close(folder) == 0 && ok;
}

void BM_SaveWriteAgainstBareReplace(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("quarvel-bench-save-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto& app = Engine::Application::Instance();
    app.AssetsPath = QUARVEL_ASSETS_DIR;
    app.DataPath = folder;
    com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    Quarvel::Scenes::RegisterScenes();
    app.Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    // Stops as soon as the game state exists; the start menu need not be showing.
    for (int frame = 0; frame < 600 && !Quarvel::Core::GameState::Instance(); ++frame) app.Frame();
    auto* game = Quarvel::Core::GameState::Instance();
    if (!game) {
        state.SkipWithError("no game state after start-up");
        return;
    }
    const auto document = game->GenerateStateXmlDoc();
    // The bare side gets finished text while the save gets the document, so any work the save does
    // to turn it into text counts towards the ratio.
    const std::string bytes = Ostrel::Utils::XmlUtils::XmlDocumentToString(*document);
    const fs::path bare = folder / "bare.xml";

    Clock::duration saveTime{}, bareTime{};
    bool saveFirst = false; // alternated, so that neither gains from going second
    auto timeBare = [&] {
        const auto start = Clock::now();
        if (!BareDurableReplace(bare, bytes)) state.SkipWithError("the bare replace failed");
        bareTime += Clock::now() - start;
    };
    // Adds to the total and also returns this one save's time, which the loop reports for the
    // iteration.
    auto timeSave = [&] {
        const auto start = Clock::now();
        if (!Ostrel::Utils::XmlUtils::SaveXmlDocument(document.get(), "bench-save.xml", true)) state.SkipWithError("the save failed");
        const auto took = Clock::now() - start;
        saveTime += took;
        return took;
    };
    for (auto _ : state) {
        Clock::duration took{};
        if (saveFirst) {
            took = timeSave();
            timeBare();
        } else {
            timeBare();
            took = timeSave();
        }
        saveFirst = !saveFirst;
        // With UseManualTime only this value is reported, which leaves out the bare replace run in
        // the same iteration.
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    // A ratio of totals, not of best rounds: 30 ms of saves over 20 ms of bare replaces gives 1.5.
    state.counters["ratio"] = bareTime.count() > 0 ? static_cast<double>(saveTime.count()) / static_cast<double>(bareTime.count()) : 0.0;
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // Shutdown goes before the removal, as DataPath still points to this folder.
    Engine::Application::Shutdown();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveWriteAgainstBareReplace)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
