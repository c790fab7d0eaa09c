// Map files: read and checked, the navigation mesh built from them, every start and stand point
// checked on it, as IsoMapLoader::LoadWithNavigation does. A bad map must end in IsoMapError or
// NavMeshBuildError naming the file, never in a crash, a hang or unbounded memory.
#include "FuzzSupport.h"

#include "engine/iso/IsoMapLoader.h"
#include "engine/nav/NavMesh.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuarvelFuzz::InitializeQuietly(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A city block is a few kilobytes; larger inputs only slow the search.
    if (size > 1 << 14) return 0;
    using Engine::Iso::IsoMapLoader;
    try {
        const auto map = IsoMapLoader::Parse(QuarvelFuzz::Text(data, size), "Maps/Fuzz.json");
        // A smaller floor limit than the game's keeps each input fast; the limit's check is the same.
        Engine::Nav::NavBuildSettings settings;
        settings.MaxCellsPerSide = 1024;
        const auto mesh = IsoMapLoader::BuildNavMesh(map, settings);
        QuarvelFuzz::Check(mesh != nullptr);
        IsoMapLoader::Validate(map, *mesh);
    } catch (const Engine::Iso::IsoMapError&) {
    } catch (const Engine::Nav::NavMeshBuildError&) {
    }
    return 0;
}
