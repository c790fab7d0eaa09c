#include "engine/Application.h"
#include "engine/iso/IsoMapLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Engine;

namespace {
// The benchmarks are built without an assets define: the block is found beside this source.
std::filesystem::path FirstBlock() { return std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps" / "Block01.json"; }
} // namespace

// Loading a block: parsing, building its navigation mesh and validating every stand point.
static void BM_LoadFirstBlockWithNavigation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Iso::IsoMapLoader::LoadWithNavigation(FirstBlock()));
}
BENCHMARK(BM_LoadFirstBlockWithNavigation)->Unit(benchmark::kMillisecond);

// One trip of the courier across the block, as a tap asks for it.
static void BM_PlanCourierAcrossFirstBlock(benchmark::State& state) {
    const auto loaded = Iso::IsoMapLoader::LoadWithNavigation(FirstBlock());
    const auto* courier = loaded.Map.FindAgent("Courier");
    const Vector3 from = Nav::IsoToWorld(courier->Start);
    const Vector3 to = Nav::IsoToWorld(loaded.Map.FindObject("OrderPlace3")->StandPointsFor("Courier")[0]);
    Nav::NavPath path;
    for (auto _ : state) {
        loaded.NavMesh->CalculatePath(from, to, courier->AreaMask, path);
        benchmark::DoNotOptimize(path.CornerCount());
    }
    Application::Shutdown();
}
BENCHMARK(BM_PlanCourierAcrossFirstBlock)->Unit(benchmark::kMicrosecond);
