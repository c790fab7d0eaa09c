#pragma once

#include <cstdint>
#include <string>

namespace Quarvel::Core {

// The data files; a member's name is its file's name.
enum class PersistentDataFileName : std::int32_t {
    ConfigsTechAnalytics = 0,
    ServiceConfigs = 1,
    PurchasingTechAnalytics = 2,
    CharacterComments = 3,
    Bundles = 4,
    Offerwall = 5,
    ForceUpdateDebug = 10,
    CommonData = 11,
    GrpcAutoTimeout = 15,
    Cheaters = 20,
    TournamentUIData = 21,
};

// The member's name; the number for a value that names no member.
std::string ToString(PersistentDataFileName fileName);

} // namespace Quarvel::Core
