/*
 * Replaces the global operator new and delete with versions that raise one atomic counter, so a
 * benchmark can read the count before and after a step and take the difference. The counter covers
 * the whole process, so allocations made by other threads in between land in that difference too.
 * The rest brings the application up to its start menu on a data folder that is removed
 * afterwards; the folder has to outlive the run, since the application is only given its path.
 */
#include "BenchSupport.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

// Every allocation of this binary is counted, so a benchmark can show that a step makes none.
namespace {
// Relaxed order is enough for a plain tally: no other data is published through it.
std::atomic<std::size_t> g_allocations{0};

// malloc(0) may return null, which would pass for a failure, so a request for 0 bytes asks for 1.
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
// aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 * 64
// = 128.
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

namespace QuarvelBench {

// The process id keeps benchmark runs started side by side apart. Two folders alive in one process
// would share a path, and the first to go would remove the other's files.
BenchFolder::BenchFolder() : _path(std::filesystem::temp_directory_path() / ("quarvel-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(_path);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
BenchFolder::~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void Quiet() { Engine::Log::SetConsoleLevel(Engine::LogLevel::Error); }

namespace {
bool StartMenuShown() {
    auto menu = Quarvel::Scenes::FindStartMenu();
    return menu && menu->ActiveInHierarchy();
}
} // namespace

int StartUp(const std::filesystem::path& data) {
    auto& app = Engine::Application::Instance();
    app.AssetsPath = QUARVEL_ASSETS_DIR;
    app.DataPath = data;
    com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    Quarvel::Scenes::RegisterScenes();
    app.Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    int frames = 0;
    // A result of 600 does not tell a menu that appeared on the last frame from one that never
    // did.
    while (!StartMenuShown() && frames < 600) {
        app.Frame();
        ++frames;
    }
    return frames;
}

std::size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

void CheckAllocationsAreCounted(benchmark::State& state) {
    const std::size_t probe = Allocations();
    // Without DoNotOptimize the compiler may drop the new and delete pair, and the count would
    // stand still.
    benchmark::DoNotOptimize(std::make_unique<int>(1));
    if (Allocations() == probe) state.SkipWithError("allocations are not being counted");
}

} // namespace QuarvelBench
