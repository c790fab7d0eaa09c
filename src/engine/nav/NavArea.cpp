/*
 * Converts area kinds to and from their names by searching one shared table, so the two directions
 * cannot disagree.
 */
#include "engine/nav/NavArea.h"

#include <array>
#include <utility>

namespace Engine::Nav {

namespace {
constexpr std::array<std::pair<AreaKind, std::string_view>, 3> Names{{
    {AreaKind::Ground, "ground"},
    {AreaKind::Road, "road"},
    {AreaKind::Pavement, "pavement"},
}};
} // namespace

std::string_view ToString(AreaKind kind) {
    for (const auto& [k, name] : Names) {
        if (k == kind) return name;
    }
    return "unknown";
}

// The match is exact, including case; "unknown" is not in the table and gives no kind.
std::optional<AreaKind> ParseAreaKind(std::string_view name) {
    for (const auto& [k, n] : Names) {
        if (n == name) return k;
    }
    return std::nullopt;
}

} // namespace Engine::Nav
