#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::Nav {

// The kinds of walkable ground. The value is the Detour area id; a polygon's flag is 1 << id,
// so an area mask is a set of these bits.
enum class AreaKind : std::uint8_t {
    Ground = 1, // walkable ground that is neither road nor pavement (plazas, yards)
    Road = 2,
    Pavement = 3,
};

using AreaMask = std::uint16_t;

constexpr AreaMask AllAreas = 0xffff;

constexpr AreaMask MaskOf(AreaKind kind) { return static_cast<AreaMask>(1u << static_cast<unsigned>(kind)); }

// The names used in map files: "ground", "road", "pavement".
std::string_view ToString(AreaKind kind);
std::optional<AreaKind> ParseAreaKind(std::string_view name);

} // namespace Engine::Nav
