#pragma once

#include "engine/iso/IsoMap.h"
#include "engine/nav/NavMesh.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Iso {

// An authoring fault in a map file. The message names the file and the field:
// "<file>: objects[2].standPoints[0].position: ...".
class IsoMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the map files of assets/Maps and builds their navigation meshes. Every fault throws
// IsoMapError: maps are checked when they load (and by a test over every shipped map), so that
// play never meets a broken map.
class IsoMapLoader {
public:
    // Reads and checks the structure: the format, names, kinds, numbers and references.
    static IsoMap Parse(std::string_view text, std::string source);
    static IsoMap Load(const std::filesystem::path& file);

    static std::shared_ptr<Nav::NavMesh> BuildNavMesh(const IsoMap& map, const Nav::NavBuildSettings& settings = {});
    // Every agent start and every stand point must lie on the mesh (within the snap radius) for
    // its agent's areas, and every stand point must be reachable from its agent's start.
    static void Validate(const IsoMap& map, const Nav::NavMesh& mesh);

    static constexpr float SnapRadius = 0.1f;

    struct Loaded {
        IsoMap Map;
        std::shared_ptr<Nav::NavMesh> NavMesh;
    };
    // Load, build and validate.
    static Loaded LoadWithNavigation(const std::filesystem::path& file, const Nav::NavBuildSettings& settings = {});
};

} // namespace Engine::Iso
