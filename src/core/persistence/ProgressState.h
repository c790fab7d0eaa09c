#pragma once

#include "core/utils/OrderedMap.h"
#include "meta/LevelId.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The saved progress through regions, locations and levels: the element "progress".
namespace Quarvel::Core::State::Progress {

using Quarvel::State::Common::LevelId;

// A location reached within a region.
class Location {
public:
    // The level's one-based number within the location (decimal text) -> times started.
    Utils::OrderedMap<std::string, std::int32_t> AttemptsCount;
    std::string Name;
    Quarvel::State::Common::LevelId LevelId;

    Location& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

// A region reached.
class Region {
public:
    std::string Name;
    std::vector<Location> Locations;
    // The current level as it was when this region was last current at a save: a snapshot the
    // save takes, so it may change while the record is written.
    mutable Quarvel::State::Common::LevelId CurrentLevel;

    Region& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

class LevelProgressState {
public:
    std::vector<Region> Regions; // index = region number

    // The current level. Setting a different one fires Region_Changed (when the region number
    // changes) and then Level_Changed; an equal one fires nothing.
    const Quarvel::State::Common::LevelId& GetLevelId() const { return levelId; }
    void SetLevelId(const Quarvel::State::Common::LevelId& value);

    // Reads the regions, then sets the current level read (so its change events fire).
    LevelProgressState& Load(pugi::xml_node node);
    // Copies levelId into its region's CurrentLevel, then writes the regions and levelId. When
    // that region is missing the error is logged and the rest is written all the same, so one
    // bad state never stops the saves.
    void Save(pugi::xml_node elem) const;

private:
    Quarvel::State::Common::LevelId levelId;
};

} // namespace Quarvel::Core::State::Progress
