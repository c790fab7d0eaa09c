/*
 * Checks how a level id is ordered, hashed, cut into chapters, parsed and shown. Chapters and the
 * display text depend on a regions layout that is set globally, so the fixture installs a small
 * fake one before each of its tests and shuts the application down afterwards. Parse errors are
 * read from a captured log. The last test does without the fixture, to see what is shown when
 * there is no layout.
 */
#include "meta/LevelId.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <unordered_set>
#include <utility>

namespace {

using Quarvel::State::Common::IRegionsLayout;
using Quarvel::State::Common::LevelId;
using Quarvel::State::Common::LocationLevels;
using Quarvel::State::Common::RegionsLayout;

// Answers from a map keyed by region and location. A missing key gives an empty optional, which is
// how the tests get an id whose location is unknown.
class FakeLayout final : public IRegionsLayout {
public:
    std::map<std::pair<int, int>, LocationLevels> Locations;

    std::optional<LocationLevels> FindLocation(std::int32_t region, std::int32_t location) const override {
        const auto found = Locations.find({region, location});
        if (found == Locations.end()) return std::nullopt;
        return found->second;
    }
};

class LevelIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 50 levels in chapters of 20, 20 and 10; a second location with 1000 levels.
        _layout->Locations[{0, 0}] = {50, {20, 20, 10}};
        _layout->Locations[{0, 1}] = {1000, {1000}};
        // Five levels but no chapters, for the lookups that have no last chapter to cycle through.
        _layout->Locations[{1, 0}] = {5, {}};
        RegionsLayout::Set(_layout);
        Engine::Log::AddSink(_log);
    }
    // LevelIdWithoutLayoutTest expects no layout, so none may be left behind when it runs in the
    // same process.
    void TearDown() override {
        Engine::Log::RemoveSink(_log);
        Engine::Application::Shutdown();
    }

    std::shared_ptr<FakeLayout> _layout = std::make_shared<FakeLayout>();
    std::shared_ptr<Engine::CapturingLogSink> _log = std::make_shared<Engine::CapturingLogSink>();
};

TEST_F(LevelIdTest, OrdersByRegionThenLocationThenLevel) {
    // The level of a is the highest of the three, yet a comes first: a later part counts only when
    // the earlier ones are equal.
    const LevelId a(0, 0, 999), b(0, 1, 0), c(1, 0, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_GT(b, a);
    EXPECT_LE(b, b);
    EXPECT_GE(c, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(c.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(LevelId(0, 1, 0)), 0);
    EXPECT_LT(LevelId::Unknown, LevelId::Default);
    EXPECT_TRUE(LevelId::Unknown.IsUnknown());
    EXPECT_FALSE(LevelId::Default.IsUnknown());
}

TEST_F(LevelIdTest, HashMixesTheThreePartsIn32Bits) {
    // The three parts touch different bits here, so the result is their sum: 65536 + 33554432 + 3
    // = 33619971.
    EXPECT_EQ(LevelId(1, 2, 3).GetHashCode(), (1 << 16) ^ (2 << 24) ^ 3);
    // Bits shifted out of 32 are lost: location 256 shifted by 24 vanishes.
    EXPECT_EQ(LevelId(0, 256, 7).GetHashCode(), 7);
    // Equal ids must have equal hashes and compare equal, so the repeated id is stored once.
    std::unordered_set<LevelId> set{LevelId(0, 0, 1), LevelId(0, 0, 1), LevelId(0, 1, 0)};
    EXPECT_EQ(set.size(), 2U);
}

TEST_F(LevelIdTest, ChaptersCutTheLocationAndCycleThroughTheLastOne) {
    struct Case {
        int Level, Chapter, ChapterLevel;
    };
    // The chapters cover levels 0-19, 20-39 and 40-49, so level 45 is level 45 - 40 = 5 of chapter
    // 2. From 50 on the last chapter repeats every 10 levels: 59 gives 9, and 60 starts at 0
    // again.
    for (const Case& c : {Case{0, 0, 0}, Case{19, 0, 19}, Case{20, 1, 0}, Case{45, 2, 5}, Case{50, 2, 0}, Case{59, 2, 9}, Case{60, 2, 0}}) {
        const LevelId id(0, 0, c.Level);
        EXPECT_EQ(id.Chapter(), c.Chapter) << c.Level;
        EXPECT_EQ(id.ChapterLevel(), c.ChapterLevel) << c.Level;
    }
}

TEST_F(LevelIdTest, ChapterLookupsNeedTheLocationAndItsChapters) {
    EXPECT_THROW((void)LevelId(5, 0, 0).Chapter(), std::out_of_range);
    // Level 7 lies past the five configured levels, and there is no chapter to cycle through.
    EXPECT_THROW((void)LevelId(1, 0, 7).ChapterLevel(), std::logic_error);
    // Inside the configured levels a location without chapters gives chapter 0.
    EXPECT_EQ(LevelId(1, 0, 2).ChapterLevel(), 0);
}

TEST_F(LevelIdTest, ValidatesTheHyphenatedForm) {
    for (const char* valid : {"1-2-3", "10-0-125"}) EXPECT_TRUE(LevelId::ValidateString(valid)) << valid;
    // The check is stricter than loading: a blank inside the text fails here, while LoadFromString
    // accepts blanks around the parts.
    for (const char* invalid : {"1--2-3", "-1-2-3", "1-2-", "1-2", "12345", "", "     ", "1-2-3-4", "1-a-3", "1 -2-3"}) {
        EXPECT_FALSE(LevelId::ValidateString(invalid)) << invalid;
    }
}

TEST_F(LevelIdTest, LoadsFromStringAndKeepsPartsThatDoNotParse) {
    LevelId id(9, 9, 9);
    id.LoadFromString(" 2- +0-7 ");
    EXPECT_EQ(id, LevelId(2, 0, 7));
    EXPECT_EQ(_log->Entries().size(), 0U);

    // The region does not parse and stays 2 from the load before; the other two parts are still
    // taken.
    id.LoadFromString("x-1-8");
    EXPECT_EQ(id, LevelId(2, 1, 8));
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "Failed to parse region string!"));

    _log->Clear();
    // With two parts given, the level keeps its 8. With four, further down, the fourth is ignored.
    // Both are logged as errors.
    id.LoadFromString("4-5");
    EXPECT_EQ(id, LevelId(4, 5, 8));
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "Load from string failed! Incorrect string format"));

    _log->Clear();
    id.LoadFromString("1-2-3-4");
    EXPECT_EQ(id, LevelId(1, 2, 3));
    EXPECT_TRUE(_log->Contains("Incorrect string format"));
}

} // namespace

namespace {

TEST_F(LevelIdTest, DisplayTextCountsFromOneAndCyclesPastTheConfiguredLevels) {
    struct Case {
        LevelId Id;
        const char* Text;
    };
    // Each part is shown plus one, the level with at least three digits. Past the 50 configured
    // levels the last chapter's 10 repeat: 60 becomes 50 + (60 - 50) % 10 = 50 and shows as 051,
    // like level 50.
    for (const Case& c : {Case{{0, 0, 0}, "1-1-001"}, Case{{0, 0, 4}, "1-1-005"}, Case{{0, 1, 999}, "1-2-1000"}, Case{{0, 0, 50}, "1-1-051"},
                          Case{{0, 0, 59}, "1-1-060"}, Case{{0, 0, 60}, "1-1-051"},
                          // Without its location the raw level shows.
                          Case{{1, 2, 119}, "2-3-120"}}) {
        EXPECT_EQ(c.Id.String(), c.Text);
    }
    // Unlike String, this form shows the parts as stored, from zero. It needs the chapter, so an
    // unknown location throws.
    EXPECT_EQ(LevelId(0, 0, 45).ToString(), "Region - 0 Location - 0, Chapter - 2, level - 45, ChapterLevel - 5");
    EXPECT_THROW((void)LevelId(3, 0, 0).ToString(), std::out_of_range);
}

// With the fixture's layout the same id shows as 051; without one there is nothing to cycle by,
// and 60 + 1 is shown.
TEST(LevelIdWithoutLayoutTest, ShowsTheRawLevel) { EXPECT_EQ(LevelId(0, 0, 60).String(), "1-1-061"); }

} // namespace
