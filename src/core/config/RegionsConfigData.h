#pragma once

#include "meta/LevelId.h"
#include "meta/RegionsLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

// One chapter of a location; only the number of its levels is read.
struct ChapterInfo {
    std::string Name;
    bool IsCycled = false;
    std::vector<std::int32_t> Levels;

    void ReadFields(const Json::FieldReader& reader);
};

class LocationInfo {
public:
    const std::string& Name() const { return name; }
    const State::Common::LevelId& LastProgressLevel() const { return lastProgressLevel; }
    const std::vector<ChapterInfo>& Chapters() const { return chapters; }
    std::int32_t LevelsCount() const { return levelsCount; }
    bool IsRateUsLevel(std::int32_t level) const;

    void ReadFields(const Json::FieldReader& reader);

    std::string name;
    State::Common::LevelId lastProgressLevel;
    std::vector<ChapterInfo> chapters;
    std::int32_t levelsCount = 0;
    std::vector<std::int32_t> rateUsLevels;
};

class Region {
public:
    const std::string& Name() const { return name; }
    const std::vector<LocationInfo>& Locations() const { return locations; }

    void ReadFields(const Json::FieldReader& reader);

    std::string name;
    std::vector<LocationInfo> locations;
    std::int32_t region = 0; // carried, not read
};

// The world: regions in order, each an ordered list of locations. Every lookup is total: numbers
// outside the layout give nothing, false or LevelId::Unknown.
class RegionsConfigData final : public State::Common::IRegionsLayout {
public:
    const std::vector<Region>& Regions() const { return regions; }

    const Region* TryGetRegionByIndex(std::int32_t ind) const;
    const Region* FindRegionInfo(const State::Common::LevelId& level) const;
    const LocationInfo* FindLocationInfo(const State::Common::LevelId& level) const;
    bool CheckLocationExists(std::int32_t region, std::int32_t location) const;
    bool TryGetNextLocationNum(std::int32_t region, std::int32_t location, std::int32_t& nextRegion, std::int32_t& nextLocation) const;
    bool TryGetPrevLocationNum(std::int32_t region, std::int32_t location, std::int32_t& prevRegion, std::int32_t& prevLocation) const;
    // By identity: a copy of a layout location is not in the layout.
    State::Common::LevelId GetLocationFirstLevel(const LocationInfo* locInfo) const;
    const Region* GetRegionByName(std::string_view name) const;

    // What level ids read for their display text and chapters.
    std::optional<State::Common::LocationLevels> FindLocation(std::int32_t region, std::int32_t location) const override;

    void ReadFields(const Json::FieldReader& reader);

    std::vector<Region> regions;
};

} // namespace Quarvel::Configs
