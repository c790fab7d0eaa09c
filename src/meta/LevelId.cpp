/*
 * Turns level ids into text, hashes and chapter positions, and parses them back from hyphenated
 * table text. Chapter, ChapterLevel and ToString get the location through RequireLocation, which
 * throws when it is missing, and pass it to FindChapterPlace; String looks the location up itself
 * and does without it if need be. The overloads without a layout use the one that is current at
 * the call. Ids count from 0 everywhere except in String, which adds 1 to each part.
 */
#include "meta/LevelId.h"

#include "core/utils/Format.h"
#include "core/utils/XmlFields.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Quarvel::State::Common {

// Both constants are built by the constexpr constructor at compile time, so other static objects
// may read them during start-up.
const LevelId LevelId::Unknown{-1, 0, 0};
const LevelId LevelId::Default{0, 0, 0};

namespace {

// A 0-based chapter and the 0-based level inside it; the defaults are also the answer when no
// chapter matches.
struct ChapterPlace {
    std::int32_t Chapter = 0;
    std::int32_t Level = 0;
};

// Throws std::out_of_range both for a null layout and for a location the layout lacks, so callers
// get a usable location or no result at all.
LocationLevels RequireLocation(const LevelId& id, const IRegionsLayout* layout) {
    std::optional<LocationLevels> location;
    if (layout) location = layout->FindLocation(id.Region, id.Location);
    if (!location) {
        throw std::out_of_range(fmt::format("LevelId: no location {}-{} in the regions configuration", id.Region, id.Location));
    }
    return *location;
}

// Where a level index lies among the location's chapters; past the configured levels it cycles
// through the last chapter.
ChapterPlace FindChapterPlace(std::int32_t level, const LocationLevels& location) {
    // With chapters of 10 and 15 levels and a LevelsCount of 25, level 45 is 20 past the end; 20 %
    // 15 gives level 5 of chapter 1.
    if (level >= location.LevelsCount) {
        if (location.ChapterLevels.empty()) {
            throw std::logic_error("LevelId: a location without chapters has no levels past its configured ones");
        }
        const std::int32_t past = level - location.LevelsCount;
        const std::int32_t cycle = location.ChapterLevels.back();
        // A last chapter of 0 levels would divide by zero, so the distance past the end is used
        // uncycled.
        return {static_cast<std::int32_t>(location.ChapterLevels.size()) - 1, cycle == 0 ? past : past % cycle};
    }
    // Index of the current chapter's first level. With chapters of 10 and 15, level 12 fails 0..9,
    // then matches 10..24 and gives chapter 1, level 2.
    std::int32_t first = 0;
    for (std::size_t i = 0; i < location.ChapterLevels.size(); ++i) {
        const std::int32_t count = location.ChapterLevels[i];
        if (level >= first && level < first + count) return {static_cast<std::int32_t>(i), level - first};
        first += count;
    }
    // Reached by a negative level, or when the chapters add up to fewer levels than LevelsCount;
    // both read as chapter 0, level 0.
    return {};
}

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values other than EOF.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal integer with blanks around it and an optional sign.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus sign but no plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", an empty part and a number too large for 32 bits all
    // give nullopt.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string DisplayText(std::int32_t region, std::int32_t location, std::int32_t level) {
    return Core::Utils::Format("{0}-{1}-{2:D3}", region, location, level);
}

std::string DiagnosticText(std::int32_t region, std::int32_t location, std::int32_t chapter, std::int32_t level, std::int32_t chapterLevel) {
    return Core::Utils::Format("Region - {0} Location - {1}, Chapter - {2}, level - {3}, ChapterLevel - {4}", region, location, chapter, level,
                               chapterLevel);
}

} // namespace

int LevelId::CompareTo(const LevelId& other) const {
    const auto order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::int32_t LevelId::GetHashCode() const {
    // Unsigned arithmetic keeps the shifts defined for the negative region of Unknown. Region 1,
    // location 2, level 3 gives 65536 ^ 33554432 ^ 3 = 33619971. Different ids may share a hash;
    // equal ids always agree.
    const auto bits = (static_cast<std::uint32_t>(Region) << 16) ^ (static_cast<std::uint32_t>(Location) << 24) ^ static_cast<std::uint32_t>(Level);
    return static_cast<std::int32_t>(bits);
}

std::string LevelId::String() const { return String(RegionsLayout::Current()); }

std::string LevelId::String(const IRegionsLayout* layout) const {
    std::int32_t shown = Level;
    // A missing layout or location leaves Level as it is instead of throwing, unlike ToString.
    if (const auto location = layout ? layout->FindLocation(Region, Location) : std::nullopt; location && Level >= location->LevelsCount) {
        // With 25 configured levels and a last chapter of 15, level 45 becomes 25 + 5 = 30 and
        // region 0, location 0 shows "1-1-031". Different levels can therefore show the same text.
        shown = location->LevelsCount + FindChapterPlace(Level, *location).Level;
    }
    return DisplayText(Region + 1, Location + 1, shown + 1);
}

std::int32_t LevelId::Chapter() const { return Chapter(RegionsLayout::Current()); }

std::int32_t LevelId::Chapter(const IRegionsLayout* layout) const { return FindChapterPlace(Level, RequireLocation(*this, layout)).Chapter; }

std::int32_t LevelId::ChapterLevel() const { return ChapterLevel(RegionsLayout::Current()); }

std::int32_t LevelId::ChapterLevel(const IRegionsLayout* layout) const { return FindChapterPlace(Level, RequireLocation(*this, layout)).Level; }

std::string LevelId::ToString() const { return ToString(RegionsLayout::Current()); }

std::string LevelId::ToString(const IRegionsLayout* layout) const {
    const ChapterPlace place = FindChapterPlace(Level, RequireLocation(*this, layout));
    return DiagnosticText(Region, Location, place.Chapter, Level, place.Level);
}

template <typename Self, typename Fields>
void LevelId::Describe(Self& self, Fields& fields) {
    // These names are the stored format: after renaming one, values saved under the old name read
    // as 0.
    fields.Attr("region", self.Region, 0);
    fields.Attr("location", self.Location, 0);
    fields.Attr("level", self.Level, 0);
}
LevelId LevelId::Load(pugi::xml_node node) { return Ostrel::Utils::XmlUtils::LoadFields(*this, node); }
void LevelId::Save(pugi::xml_node element) const { Ostrel::Utils::XmlUtils::SaveFields(*this, element); }

void LevelId::LoadFromString(std::string_view text) {
    std::vector<std::string_view> parts;
    // Splits at every dash, so "0-0-12" gives three parts and an empty text gives one empty part.
    // A minus sign also counts as a separator, so negative parts cannot be written in this form.
    for (std::size_t start = 0;;) {
        const std::size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // Logged only; reading goes on. "5" still sets Region, and of "1-2-3-4" the first three parts
    // are used.
    if (parts.size() != 3) Engine::Log::Error("Load from string failed! Incorrect string format");

    struct Part {
        std::int32_t* Field;
        const char* Failure;
    };
    const Part fields[] = {
        {&Region, "Failed to parse region string!"}, {&Location, "Failed to parse location string!"}, {&Level, "Failed to parse level string"}};
    // Only the parts the text has are read; the others keep their values.
    for (std::size_t i = 0; i < std::size(fields) && i < parts.size(); ++i) {
        // A part that fails does not stop the later ones, so the id can end up partly updated.
        if (const auto value = ParseInt(parts[i])) {
            *fields[i].Field = *value;
        } else {
            Engine::Log::Error(fields[i].Failure);
        }
    }
}

bool LevelId::ValidateString(std::string_view text) {
    // The shortest valid form, "0-0-0", has five characters.
    if (Trim(text).empty() || text.size() < 5) return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A digit in front also guarantees that the first dash has a character before it, which the
    // loop reads as text[i - 1].
    if (!digit(text.front()) || !digit(text.back())) return false;
    int dashes = 0;
    int runs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-') {
            // Refuses doubled dashes, such as "0--12".
            if (!digit(text[i - 1])) return false;
            ++dashes;
        } else if (!digit(c)) {
            return false;
        } else if (i == 0 || text[i - 1] == '-') {
            // Counts a run of digits at its first digit, so "0-0-12" has two dashes and three
            // runs.
            ++runs;
        }
    }
    return dashes == 2 && runs == 3;
}

} // namespace Quarvel::State::Common
