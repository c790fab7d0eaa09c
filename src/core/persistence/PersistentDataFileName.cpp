/*
 * Turns a data file's enum value into text by searching a constant table of pairs, and falls back
 * to the decimal number when no pair matches.
 */
#include "core/persistence/PersistentDataFileName.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Quarvel::Core {

std::string ToString(PersistentDataFileName fileName) {
    using enum PersistentDataFileName;
    // A new enumerator needs a pair here and a larger array size; without the pair its text is
    // just its number.
    static constexpr std::array<std::pair<PersistentDataFileName, std::string_view>, 11> Names{{
        {ConfigsTechAnalytics, "ConfigsTechAnalytics"},
        {ServiceConfigs, "ServiceConfigs"},
        {PurchasingTechAnalytics, "PurchasingTechAnalytics"},
        {CharacterComments, "CharacterComments"},
        {Bundles, "Bundles"},
        {Offerwall, "Offerwall"},
        {ForceUpdateDebug, "ForceUpdateDebug"},
        {CommonData, "CommonData"},
        {GrpcAutoTimeout, "GrpcAutoTimeout"},
        {Cheaters, "Cheaters"},
        {TournamentUIData, "TournamentUIData"},
    }};
    for (const auto& [value, name] : Names) {
        if (value == fileName) return std::string(name);
    }
    // A cast value of 7, for example, matches no pair and gives "7".
    return std::to_string(static_cast<std::int32_t>(fileName));
}

} // namespace Quarvel::Core
