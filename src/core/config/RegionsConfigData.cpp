/*
 * Reads the world layout and answers questions about it by number, name or address. Region and
 * location numbers are positions in the nested vectors, counted from 0. The number lookups go
 * through TryGetRegionByIndex and FindLocationInfo, which hold the range checks, and stepping to a
 * neighbouring location builds on them. Returned pointers point into the regions vector, so they
 * last only until it is changed.
 */
#include "core/config/RegionsConfigData.h"

#include "core/config/ConfigJson.h"

#include <algorithm>

namespace Quarvel::Configs {

using State::Common::LevelId;

void ChapterInfo::ReadFields(const Json::FieldReader& reader) {
    reader.Optional("Name", Name);
    reader.Optional("IsCycled", IsCycled);
    reader.Required("Levels", Levels);
}

bool LocationInfo::IsRateUsLevel(std::int32_t level) const {
    return std::find(rateUsLevels.begin(), rateUsLevels.end(), level) != rateUsLevels.end();
}

void LocationInfo::ReadFields(const Json::FieldReader& reader) {
    reader.Required("name", name);
    reader.Required("lastProgressLevel", lastProgressLevel);
    reader.Required("chapters", chapters);
    reader.Required("levelsCount", levelsCount);
    reader.Optional("rateUsLevels", rateUsLevels);
}

void Region::ReadFields(const Json::FieldReader& reader) {
    reader.Required("name", name);
    reader.Required("locations", locations);
    reader.Optional("region", region);
}

void RegionsConfigData::ReadFields(const Json::FieldReader& reader) { reader.Required("regions", regions); }

const Region* RegionsConfigData::TryGetRegionByIndex(std::int32_t ind) const {
    if (ind < 0 || static_cast<std::size_t>(ind) >= regions.size()) return nullptr;
    return &regions[static_cast<std::size_t>(ind)];
}

const Region* RegionsConfigData::FindRegionInfo(const LevelId& level) const { return TryGetRegionByIndex(level.Region); }

const LocationInfo* RegionsConfigData::FindLocationInfo(const LevelId& level) const {
    const Region* region = FindRegionInfo(level);
    if (!region || level.Location < 0 || static_cast<std::size_t>(level.Location) >= region->locations.size()) return nullptr;
    return &region->locations[static_cast<std::size_t>(level.Location)];
}

bool RegionsConfigData::CheckLocationExists(std::int32_t region, std::int32_t location) const {
    // The level number 0 is a filler; the lookup uses only the region and location.
    return FindLocationInfo(LevelId(region, location, 0)) != nullptr;
}

bool RegionsConfigData::TryGetNextLocationNum(std::int32_t region, std::int32_t location, std::int32_t& nextRegion,
                                              std::int32_t& nextLocation) const {
    // With regions of 3 and 2 locations, (0, 2) tries (0, 3), finds nothing and moves on to (1,
    // 0). From (1, 1) it ends at (2, 0) and returns false, so the outputs are written even on
    // failure and mean something only on true. A following region without locations also gives
    // false; it is not skipped.
    nextRegion = region;
    nextLocation = location + 1;
    if (CheckLocationExists(nextRegion, nextLocation)) return true;
    nextRegion = region + 1;
    nextLocation = 0;
    return CheckLocationExists(nextRegion, nextLocation);
}

bool RegionsConfigData::TryGetPrevLocationNum(std::int32_t region, std::int32_t location, std::int32_t& prevRegion,
                                              std::int32_t& prevLocation) const {
    prevRegion = region;
    prevLocation = location - 1;
    if (CheckLocationExists(prevRegion, prevLocation)) return true;
    // Stepping back from (1, 0) first tries location -1, which the range check rejects, then takes
    // the last location of region 0: with 3 locations that is (0, 2).
    prevRegion = region - 1;
    const Region* previous = TryGetRegionByIndex(prevRegion);
    // Without the empty check, a region with no locations would give -1 as its last location.
    if (!previous || previous->locations.empty()) return false;
    prevLocation = static_cast<std::int32_t>(previous->locations.size()) - 1;
    return true;
}

LevelId RegionsConfigData::GetLocationFirstLevel(const LocationInfo* locInfo) const {
    // Addresses are compared, not contents, so the argument has to come from this object's own
    // regions. A null pointer matches nothing and gives Unknown.
    for (std::size_t r = 0; r < regions.size(); ++r) {
        const auto& locations = regions[r].locations;
        for (std::size_t l = 0; l < locations.size(); ++l) {
            if (&locations[l] == locInfo) return LevelId(static_cast<std::int32_t>(r), static_cast<std::int32_t>(l), 0);
        }
    }
    return LevelId::Unknown;
}

const Region* RegionsConfigData::GetRegionByName(std::string_view name) const {
    // If two regions share a name, the first in order wins.
    for (const auto& region : regions)
        if (region.name == name) return &region;
    return nullptr;
}

std::optional<State::Common::LocationLevels> RegionsConfigData::FindLocation(std::int32_t region, std::int32_t location) const {
    const LocationInfo* info = FindLocationInfo(LevelId(region, location, 0));
    if (!info) return std::nullopt;
    State::Common::LocationLevels levels;
    levels.LevelsCount = info->levelsCount;
    // One entry per chapter, in order: chapters of 10 and 5 levels give {10, 5}. LevelsCount above
    // is the authored number, not the sum of these.
    for (const auto& chapter : info->chapters) levels.ChapterLevels.push_back(static_cast<std::int32_t>(chapter.Levels.size()));
    return levels;
}

} // namespace Quarvel::Configs
