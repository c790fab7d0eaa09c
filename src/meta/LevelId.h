#pragma once

#include <pugixml.hpp>

#include "meta/RegionsLayout.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quarvel::State::Common {

// A level's identity: region, location inside the region and level inside the location, all
// counted from 0. The level part is also the running level index of the rest of the game.
struct LevelId {
    std::int32_t Region = 0;
    std::int32_t Location = 0;
    std::int32_t Level = 0;

    static const LevelId Unknown; // (-1, 0, 0)
    static const LevelId Default; // (0, 0, 0)

    constexpr LevelId() = default;
    constexpr LevelId(std::int32_t region, std::int32_t location, std::int32_t level) : Region(region), Location(location), Level(level) {}

    bool IsUnknown() const { return *this == Unknown; }

    // Region first, then location, then level.
    friend constexpr auto operator<=>(const LevelId&, const LevelId&) = default;
    int CompareTo(const LevelId& other) const;
    std::int32_t GetHashCode() const;

    // The text shown to the player, "{0}-{1}-{2:D3}" counted from 1; past the location's configured
    // levels the number cycles through the last chapter. Without the location it shows Level + 1.
    std::string String() const;
    std::string String(const IRegionsLayout* layout) const;

    // Chapter of the level in its location and the level's index inside it; they need the location.
    std::int32_t Chapter() const;
    std::int32_t Chapter(const IRegionsLayout* layout) const;
    std::int32_t ChapterLevel() const;
    std::int32_t ChapterLevel(const IRegionsLayout* layout) const;

    // Diagnostic text; needs the location.
    std::string ToString() const;
    std::string ToString(const IRegionsLayout* layout) const;

    // The attributes "region", "location" and "level" of the owner's element; each missing or
    // unparsable one reads as 0.
    LevelId Load(pugi::xml_node node);
    void Save(pugi::xml_node element) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);

    // The 0-based hyphenated form of tables ("0-0-12"); not the inverse of String. Unparsable
    // parts are logged and keep their old values.
    void LoadFromString(std::string_view text);
    static bool ValidateString(std::string_view text);
};

} // namespace Quarvel::State::Common

template <>
struct std::hash<Quarvel::State::Common::LevelId> {
    std::size_t operator()(const Quarvel::State::Common::LevelId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
