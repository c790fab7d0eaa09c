#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quarvel::State::Common {

// What a level id's display needs of one configured location: its number of levels and the
// number of levels of each of its chapters, in order.
struct LocationLevels {
    std::int32_t LevelsCount = 0;
    std::vector<std::int32_t> ChapterLevels;
};

// The region layout as level ids read it; the definitions controller provides the real one.
class IRegionsLayout {
public:
    virtual ~IRegionsLayout() = default;
    // The location of (region, location), or nothing when either index is out of range.
    virtual std::optional<LocationLevels> FindLocation(std::int32_t region, std::int32_t location) const = 0;
};

// The layout the level ids of the running game read; none until the definitions are loaded.
// Cleared when the engine shuts down.
class RegionsLayout {
public:
    static void Set(std::shared_ptr<const IRegionsLayout> layout);
    static const IRegionsLayout* Current();
};

} // namespace Quarvel::State::Common
