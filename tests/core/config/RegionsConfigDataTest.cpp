/*
 * Checks lookups of regions and locations by index, name and level id, and the steps from one
 * location to its neighbours. Most tests share a layout loaded from JSON with an empty region in
 * the middle and a repeated region name at the end. Numbers count from zero and index straight
 * into the region and location lists, so each lookup has to handle values outside them.
 */
#include "ConfigTestSupport.h"

#include "core/config/RegionsConfigAsset.h"

#include <gtest/gtest.h>

namespace {

using namespace Quarvel::Configs;
using Quarvel::State::Common::LevelId;

// Regions of 3, 0 and 2 locations; the middle one lets "previous" cross an empty region.
class RegionsLayout : public QuarvelTest::ConfigAssetsTest {
protected:
    void SetUp() override {
        // The base set-up points the assets path at the temporary folder, so it must run before
        // LoadDefault reads the file written below.
        ConfigAssetsTest::SetUp();
        Write("Configs/RegionsConfigAsset.json", R"({"configData": {"regions": [
            {"name": "Downtown", "locations": [
                {"name": "d0", "lastProgressLevel": "0-0-9", "levelsCount": 10, "rateUsLevels": [4],
                 "chapters": [{"Name": "c0", "Levels": [1, 2, 3, 4]}, {"Name": "c1", "Levels": [5, 6, 7, 8, 9, 10]}]},
                {"name": "d1", "lastProgressLevel": "0-1-9", "levelsCount": 10, "chapters": [{"Levels": [1, 2]}]},
                {"name": "d2", "lastProgressLevel": "0-2-9", "levelsCount": 10, "chapters": [{"Levels": [1]}]}]},
            {"name": "Empty", "locations": []},
            {"name": "Harbour", "locations": [
                {"name": "h0", "lastProgressLevel": "2-0-9", "levelsCount": 5, "chapters": [{"Levels": [1, 2, 3]}]},
                {"name": "h1", "lastProgressLevel": "2-1-9", "levelsCount": 5, "chapters": [{"Levels": [1]}]}]},
            {"name": "Downtown", "locations": []}
        ]}})");
        Data = RegionsConfigAsset::LoadDefault()->GetConfigData();
    }
    std::shared_ptr<RegionsConfigData> Data;
};

TEST_F(RegionsLayout, FindsRegionsAndLocationsOnlyInsideTheLayout) {
    EXPECT_EQ(Data->TryGetRegionByIndex(0)->Name(), "Downtown");
    EXPECT_EQ(Data->TryGetRegionByIndex(4), nullptr);
    EXPECT_EQ(Data->TryGetRegionByIndex(-1), nullptr);
    EXPECT_EQ(Data->FindRegionInfo(LevelId(2, 0, 0))->Name(), "Harbour");
    // Only the region and location parts choose the location. Level 77 does not exist in "d2" and
    // does no harm.
    EXPECT_EQ(Data->FindLocationInfo(LevelId(0, 2, 77))->Name(), "d2");
    // In order: a negative location, a negative region, a location just past the three of region
    // 0, the empty region 1, and a region past the end. All must give null and not read outside
    // the lists.
    for (const LevelId& outside : {LevelId(0, -1, 0), LevelId(-1, 0, 0), LevelId(0, 3, 0), LevelId(1, 0, 0), LevelId(9, 0, 0)}) {
        EXPECT_EQ(Data->FindLocationInfo(outside), nullptr) << outside.Region << "," << outside.Location;
    }
    EXPECT_TRUE(Data->CheckLocationExists(2, 1));
    EXPECT_FALSE(Data->CheckLocationExists(1, 0));
    EXPECT_TRUE(Data->FindLocationInfo(LevelId(0, 0, 0))->IsRateUsLevel(4));
    EXPECT_FALSE(Data->FindLocationInfo(LevelId(0, 0, 0))->IsRateUsLevel(5));
    EXPECT_EQ(Data->FindLocationInfo(LevelId(0, 0, 0))->LastProgressLevel().Level, 9);
    // The first of two regions with one name.
    EXPECT_EQ(Data->GetRegionByName("Downtown"), Data->TryGetRegionByIndex(0));
    EXPECT_EQ(Data->GetRegionByName("downtown"), nullptr);
}

TEST_F(RegionsLayout, NextAndPreviousLocations) {
    // One step from a location, with the expected result and the numbers written to the two output
    // arguments. The outputs are checked after a failed step too.
    struct Case {
        bool Next;
        int Region, Location;
        bool Result;
        int OutRegion, OutLocation;
    };
    // A failed step still writes where it looked. Next from (2, 1) moves to region 3, which exists
    // but is empty, and leaves (3, 0). Previous from (2, 0) moves to region 1 and leaves its last
    // index, 0 - 1 = -1.
    const Case cases[] = {
        {true, 0, 0, true, 0, 1},     {true, 0, 2, false, 1, 0}, // region 1 is empty
        {true, 2, 0, true, 2, 1},     {true, 2, 1, false, 3, 0},   {false, 0, 1, true, 0, 0},
        {false, 0, 0, false, -1, -1}, {false, 2, 0, false, 1, -1}, // the previous region has no locations
        {false, 2, 1, true, 2, 0},
    };
    for (const auto& c : cases) {
        // 99 is no number in the layout, so an output that was never written shows up in the
        // comparison.
        int r = 99, l = 99;
        const bool result =
            c.Next ? Data->TryGetNextLocationNum(c.Region, c.Location, r, l) : Data->TryGetPrevLocationNum(c.Region, c.Location, r, l);
        EXPECT_EQ(result, c.Result) << c.Next << " " << c.Region << "," << c.Location;
        EXPECT_EQ(r, c.OutRegion) << c.Next << " " << c.Region << "," << c.Location;
        EXPECT_EQ(l, c.OutLocation) << c.Next << " " << c.Region << "," << c.Location;
    }
}

TEST(RegionsLayoutAlone, PreviousAcrossRegionsOf3And2Locations) {
    RegionsConfigData data;
    data.regions.resize(2);
    data.regions[0].locations.resize(3);
    data.regions[1].locations.resize(2);
    int r = 0, l = 0;
    EXPECT_TRUE(data.TryGetNextLocationNum(0, 2, r, l));
    EXPECT_EQ(std::make_pair(r, l), std::make_pair(1, 0));
    // There is no region 2 here, so the step fails, yet the outputs hold the place after the last
    // region, (2, 0).
    EXPECT_FALSE(data.TryGetNextLocationNum(1, 1, r, l));
    EXPECT_EQ(std::make_pair(r, l), std::make_pair(2, 0));
    // Going back lands on the last location of the previous region, index 3 - 1 = 2. This undoes
    // the step from (0, 2) to (1, 0) above.
    EXPECT_TRUE(data.TryGetPrevLocationNum(1, 0, r, l));
    EXPECT_EQ(std::make_pair(r, l), std::make_pair(0, 2));
}

TEST_F(RegionsLayout, FirstLevelOfALocationIsFoundByIdentity) {
    const LocationInfo* h1 = Data->FindLocationInfo(LevelId(2, 1, 0));
    EXPECT_EQ(Data->GetLocationFirstLevel(h1), LevelId(2, 1, 0));
    // The copy has the same content but another address, so it is not found. Callers must pass the
    // pointer they got from the layout.
    const LocationInfo copy = *h1;
    EXPECT_EQ(Data->GetLocationFirstLevel(&copy), LevelId::Unknown);
    EXPECT_EQ(Data->GetLocationFirstLevel(nullptr), LevelId::Unknown);
}

TEST_F(RegionsLayout, LevelIdsShowTheirNumberAndChapterThroughTheLayout) {
    // Chapters of 4 and 6 levels; past the 10 levels the last chapter repeats.
    EXPECT_EQ(LevelId(0, 0, 5).Chapter(Data.get()), 1);
    // Level numbers start at zero, so 3 is the last of the four levels in chapter 0, and 5 lies in
    // chapter 1, which covers 4 to 9.
    EXPECT_EQ(LevelId(0, 0, 3).Chapter(Data.get()), 0);
    EXPECT_EQ(LevelId(0, 0, 12).Chapter(Data.get()), 1);
    // The shown text counts from one and pads the level to three digits.
    EXPECT_EQ(LevelId(0, 0, 0).String(Data.get()), "1-1-001");
    EXPECT_FALSE(Data->FindLocation(1, 0).has_value());
    // ChapterLevels holds the number of levels in each chapter, not the level numbers: the
    // "Levels" lists have 4 and 6 entries.
    EXPECT_EQ(Data->FindLocation(0, 0)->ChapterLevels, (std::vector<std::int32_t>{4, 6}));
}

} // namespace
