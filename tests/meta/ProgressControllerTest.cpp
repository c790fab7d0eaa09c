/*
 * Drives the progress controller through saves given as XML text, then checks the position it
 * holds, the events it raises, what it writes and what it logs. The base fixture records events in
 * a journal next to the entries for writes, lives and reports, so the tests can check their order.
 * Parameterized suites cover wins across chapter borders and damaged saves. A derived fixture
 * swaps in a two-region configuration before Start, since the shipped one has a single location
 * and cannot show moves between locations.
 */
#include "meta/MetaWorld.h"

#include "core/config/RegionsConfigData.h"
#include "engine/Log.h"
#include "meta/ProgressController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::ProgressController;
using Quarvel::State::Common::LevelId;

std::string Text(const LevelId& id) { return fmt::format("{}-{}-{}", id.Region, id.Location, id.Level); }

template <typename E>
using Action = Ostrel::Events::EventManager::Action<E>;

// The shipped content holds one region with one location of 52 levels in chapters of 12, 13,
// 13 and 14 levels.
class ProgressControllerTest : public MetaWorld {
protected:
    // Subscribes before any test calls Start, so events raised while a save loads are recorded
    // too.
    void SetUp() override {
        MetaWorld::SetUp();
        using namespace Quarvel::Events;
        Ostrel::Events::EventManager::Subscribe<Level_Changed>(nullptr, Action<Level_Changed>::FromCallable([this](const Level_Changed& e) {
                                                                   Log.push_back("Level_Changed " + Text(e.OldLevelId) + " " + Text(e.NewLevelId));
                                                               }));
        Ostrel::Events::EventManager::Subscribe<Region_Changed>(
            nullptr, Action<Region_Changed>::FromCallable([this](const Region_Changed& e) {
                // The event may carry no region, so the pointer is tested before its name is read.
                Log.push_back(fmt::format("Region_Changed {} {} {}", e.OldIndex, e.NewIndex, e.NewRegionInfo ? e.NewRegionInfo->Name() : "none"));
            }));
        Ostrel::Events::EventManager::Subscribe<Progress_LevelChanged>(
            nullptr, Action<Progress_LevelChanged>::FromCallable(
                         [this](const Progress_LevelChanged& e) { Log.push_back("Progress_LevelChanged " + Text(e.LevelId)); }));
    }
    void AddRows(GameState::Registrations& rows) override { rows.push_back(GameState::Constructed<ProgressController>("progress")); }
    static ProgressController& Progress() { return *ProgressController::Instance(); }

    // A save at `level` of the shipped location, its location reached as far.
    static std::string SaveAt(int level, const std::string& attempts = "") {
        // The level argument fills three places: the current position, the region and the
        // location. They have to agree for an ordinary save, and the damaged saves further down
        // differ here. Doubled braces are not needed, as the XML holds none.
        return fmt::format(
            R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="{0}">)"
            R"(<region name="City" region="0" location="0" level="{0}"><location name="Downtown" region="0" location="0" level="{0}">{1})"
            R"(</location></region></progress></root>)",
            level, attempts);
    }
};

TEST_F(ProgressControllerTest, AFreshSaveStartsAtTheFirstLevelOfTheFirstLocation) {
    Start();
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 0, 0));
    EXPECT_EQ(Progress().GetCurrentLevelString(), "1");
    // Displayed ids count from one and pad the level to three digits, while LevelId counts from
    // zero: 0-0-0 shows as 1-1-001.
    EXPECT_EQ(Progress().GetCurrentLevelId(), "1-1-001");
    EXPECT_EQ(Progress().MaxRegionIndex(), 0);
    EXPECT_EQ(Progress().GetMaxLocationIndex(0), 0);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(Progress().CurrentLocationInfo(), nullptr);
    EXPECT_EQ(Progress().CurrentLocationInfo()->Name(), "Downtown");
    // The first region and location are already recorded as reached, although no level has been
    // played.
    EXPECT_EQ(SavedElement("progress"), R"(<progress region="0" location="0" level="0"><region name="City" region="0" location="0" level="0">)"
                                        R"(<location name="Downtown" region="0" location="0" level="0"/></region></progress>)");
}

TEST_F(ProgressControllerTest, WinningTheCurrentLevelAdvancesItInOneWrite) {
    Start(SaveAt(7));
    Progress().OnFinishLevel(7);
    // The first event names the level just won, and the move to 8 follows it. The write comes
    // last, so one save holds the whole win.
    EXPECT_EQ(Log,
              (Journal{"Progress_LevelChanged 0-0-7", "upgrades auto unlocks false false", "Level_Changed 0-0-7 0-0-8", "lives restore", "write"}));
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 0, 8));
    EXPECT_EQ(Progress().GetLocationLevel(0, 0), 8);

    Progress().OnFinishLevel(3); // a level other than the current one is taken as it is
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 0, 3));
    EXPECT_EQ(Storage->Writes, 2);
}

TEST_F(ProgressControllerTest, StartsAreCountedPerLevelAndReported) {
    // Saved attempt ids count from one. Index 4 is stored under id 5, so the 9 attempts under id 4
    // belong to the level before and the current count is zero.
    Start(SaveAt(4, R"(<attempts_count id="4" value="9"/>)"));
    EXPECT_EQ(Progress().GetCurrentAttempt(), 0);
    Progress().OnStartLevel();
    Progress().OnStartLevel();
    // Each start is saved before it is reported, so the reported number is already stored.
    EXPECT_EQ(Log, (Journal{"write", "level_start 1", "write", "level_start 2"}));
    EXPECT_EQ(Progress().GetCurrentAttempt(), 2);
    // The count of the earlier level stays in the save, and the new one is added after it.
    EXPECT_NE(SavedElement("progress").find(R"(<attempts_count id="4" value="9"/><attempts_count id="5" value="2"/>)"), std::string::npos);
}

// One win and what must follow it. Won and the numbers in Next, Chapter and ChapterLevel count
// from zero, while Shown is the displayed id, which counts from one.
struct WinCase {
    int Won;
    LevelId Next;
    int Chapter;
    int ChapterLevel;
    const char* Shown;
    bool Last;
    bool Finished;
};

class ProgressWinTest : public ProgressControllerTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(ProgressWinTest, ProgressCrossesChaptersAndRunsPastTheLastLevel) {
    const WinCase& c = GetParam();
    Start(SaveAt(c.Won));
    Progress().OnFinishLevel(c.Won);
    const LevelId next = Progress().LevelId();
    EXPECT_EQ(next, c.Next);
    EXPECT_EQ(next.Chapter(), c.Chapter);
    EXPECT_EQ(next.ChapterLevel(), c.ChapterLevel);
    EXPECT_EQ(Progress().GetCurrentLevelId(), c.Shown);
    // Last is true while the final level is still to be played, Finished once it has been won, so
    // the two are not true together in these cases.
    EXPECT_EQ(Progress().IsLastLevel(), c.Last);
    EXPECT_EQ(Progress().AllLevelsFinished(), c.Finished);
    EXPECT_EQ(Storage->Writes, 1);

    // What was reached is what the next start loads, silently.
    Engine::ScopedLogCapture capture;
    // Feeds the text just written back in. A position past the last level must load as normal,
    // without a warning.
    Start(Storage->Text);
    EXPECT_EQ(Progress().LevelId(), c.Next);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning) + capture->Count(Engine::LogLevel::Error), 0U);
}

// The chapters start at levels 0, 12, 25 and 38, and the last level is 51. Past it the position
// keeps growing but the 14 levels of chapter 3 repeat: 52 is chapter level 0, 66 is 52 + 14 and so
// 0 again, and 71 is 5. The displayed id repeats with them, so 66 shows 053 like 52, and 71 shows
// 058.
INSTANTIATE_TEST_SUITE_P(
    Levels, ProgressWinTest,
    ::testing::Values(WinCase{0, {0, 0, 1}, 0, 1, "1-1-002", false, false}, WinCase{10, {0, 0, 11}, 0, 11, "1-1-012", false, false},
                      WinCase{11, {0, 0, 12}, 1, 0, "1-1-013", false, false}, WinCase{37, {0, 0, 38}, 3, 0, "1-1-039", false, false},
                      WinCase{50, {0, 0, 51}, 3, 13, "1-1-052", true, false}, WinCase{51, {0, 0, 52}, 3, 0, "1-1-053", false, true},
                      WinCase{65, {0, 0, 66}, 3, 0, "1-1-053", false, true}, WinCase{70, {0, 0, 71}, 3, 5, "1-1-058", false, true}),
    [](const ::testing::TestParamInfo<WinCase>& param) { return "Won" + std::to_string(param.param.Won); });

// Name becomes part of the test name, so it may hold only letters, digits and underscores and must
// be unique. Progress is a complete element placed into the save as it stands.
struct BadSaveCase {
    const char* Name;
    const char* Progress;
    LevelId Loaded;
    int Warnings;
};

class ProgressBadSaveTest : public ProgressControllerTest, public ::testing::WithParamInterface<BadSaveCase> {};

TEST_P(ProgressBadSaveTest, LoadsToASoundStateWithOneWarning) {
    const BadSaveCase& c = GetParam();
    Engine::ScopedLogCapture capture;
    Start(std::string(R"(<root version="4"><balance start_balance_applied="True"/>)") + c.Progress + "</root>");
    EXPECT_EQ(Progress().LevelId(), c.Loaded);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), static_cast<std::size_t>(c.Warnings));
    EXPECT_EQ(capture->Count(Engine::LogLevel::Error), 0U);
    ASSERT_NE(Progress().CurrentLocationInfo(), nullptr);
    EXPECT_EQ(Progress().MaxRegionIndex(), 0);
    // The level stored for the location must be repaired together with the current position, or
    // the two would disagree after loading.
    EXPECT_EQ(Progress().GetLocationLevel(0, 0), c.Loaded.Level);
}

// An unknown location falls back to the level reached in the known one: 6, not the 9 of the
// current position. The negative save warns twice because both the position and the location hold
// -5. Text that is no number reads as zero without a warning, and level 60 is valid although only
// 52 levels exist.
INSTANTIATE_TEST_SUITE_P(
    Saves, ProgressBadSaveTest,
    ::testing::Values(
        BadSaveCase{"UnknownRegionWithoutRegions", R"(<progress region="3" location="0" level="9"/>)", {0, 0, 0}, 1},
        BadSaveCase{"UnknownLocation",
                    R"(<progress region="0" location="4" level="9"><region name="City"><location name="Downtown" level="6"/></region></progress>)",
                    {0, 0, 6},
                    1},
        BadSaveCase{
            "NegativeLevel", R"(<progress level="-5"><region name="City"><location name="Downtown" level="-5"/></region></progress>)", {0, 0, 0}, 2},
        BadSaveCase{"RegionsBeyondTheConfiguration",
                    R"(<progress level="3"><region name="City"><location name="Downtown" level="3"/></region><region name="Moon"/></progress>)",
                    {0, 0, 3},
                    1},
        BadSaveCase{"NonNumericLevel",
                    R"(<progress level="many"><region name="City"><location name="Downtown" level="many"/></region></progress>)",
                    {0, 0, 0},
                    0},
        BadSaveCase{"PastTheLastLevelIsNormal",
                    R"(<progress level="60"><region name="City"><location name="Downtown" level="60"/></region></progress>)",
                    {0, 0, 60},
                    0}),
    [](const ::testing::TestParamInfo<BadSaveCase>& param) { return std::string(param.param.Name); });

TEST_F(ProgressControllerTest, RecordSurvivesARoundTrip) {
    Start(SaveAt(12, R"(<attempts_count id="13" value="3"/>)"));
    // Comparing the whole element catches anything lost, added or reordered on the way. Position
    // 12 and attempts id 13 mean the same level.
    const std::string written = SavedElement("progress");
    Start(Storage->Text);
    State->Save();
    EXPECT_EQ(SavedElement("progress"), written);
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 0, 12));
    EXPECT_EQ(Progress().GetCurrentAttempt(), 3);
}

TEST_F(ProgressControllerTest, FirstLevelsWithEachGoalComeFromTheLevelList) {
    Start();
    // Counted from zero, so these are the ninth, twenty-fifth and thirty-first levels. A change to
    // the shipped level list can move them.
    EXPECT_EQ(Progress().FirstLevelWithClientsGoal(), LevelId(0, 0, 8));
    EXPECT_EQ(Progress().FirstLevelWithLikesGoal(), LevelId(0, 0, 24));
    EXPECT_EQ(Progress().FirstLevelWithEmojiGoal(), LevelId(0, 0, 30));
}

TEST_F(ProgressControllerTest, LevelIndexTextsParseOrThrow) {
    EXPECT_EQ(ProgressController::GetLevelIndexById("42"), 42);
    try {
        // The text begins with a digit, so this also shows that the whole of it must be a number,
        // not just its start.
        ProgressController::GetLevelIndexById("4x");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "cant parse id:4x to int");
    }
}

// Two regions: "North" with the locations "A" and "B" of five levels each, "South" with "C".
class ProgressLocationsTest : public ProgressControllerTest {
protected:
    // Hands out the same shared configuration on every call.
    struct Provider final : Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::RegionsConfigData> {
        std::shared_ptr<Quarvel::Configs::RegionsConfigData> Data;
        std::shared_ptr<Quarvel::Configs::RegionsConfigData> GetConfigData() override { return Data; }
    };

    // Replaces the provider after the base setup and before any Start, because loading measures a
    // save against these regions.
    void SetUp() override {
        ProgressControllerTest::SetUp();
        using namespace Quarvel::Configs;
        auto location = [](std::string name, int region, int index) {
            LocationInfo info;
            info.name = std::move(name);
            info.levelsCount = 5;
            // Index 4 is the last of five levels. Arriving at it, not winning it, is what opens
            // the next location.
            info.lastProgressLevel = LevelId(region, index, 4);
            info.chapters = {ChapterInfo{"one", false, {0, 1, 2, 3, 4}}};
            return info;
        };
        auto data = std::make_shared<RegionsConfigData>();
        data->regions.push_back(Region{"North", {location("A", 0, 0), location("B", 0, 1)}, 0});
        data->regions.push_back(Region{"South", {location("C", 1, 0)}, 1});
        auto provider = std::make_shared<Provider>();
        provider->Data = data;
        Quarvel::Core::DefsController::RegionsConfigData = provider;
    }

    // The first argument becomes the attributes of the progress element and the second its
    // children, so both must be valid XML pieces.
    static std::string Save(const std::string& current, const std::string& regions) {
        return R"(<root version="4"><balance start_balance_applied="True"/><progress )" + current + ">" + regions + "</progress></root>";
    }
};

TEST_F(ProgressLocationsTest, LoadingMovesToTheNextLocationOnceTheLastProgressLevelIsReached) {
    // Level 3 is one short of the last progress level, so the position stays in A.
    Start(Save(R"(region="0" location="0" level="3")", R"(<region name="North"><location name="A" level="3"/></region>)"));
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 0, 3));
    EXPECT_FALSE(Progress().IsNextLocationReady());

    // At level 4 loading itself moves the position to the first level of B and records B as
    // reached.
    Start(Save(R"(region="0" location="0" level="4")", R"(<region name="North"><location name="A" level="4"/></region>)"));
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 1, 0));
    EXPECT_EQ(Progress().CurrentLocationInfo()->Name(), "B");
    EXPECT_EQ(Progress().GetMaxLocationIndex(0), 1);
}

TEST_F(ProgressLocationsTest, TheLastLocationOfARegionLeadsIntoTheNextRegion) {
    Start(Save(R"(region="0" location="1" level="4")",
               R"(<region name="North"><location name="A" level="4"/><location name="B" region="0" location="1" level="4"/></region>)"));
    EXPECT_EQ(Progress().LevelId(), LevelId(1, 0, 0));
    // The change happens inside Start, so it is looked up among the entries made while loading,
    // not in Log.
    EXPECT_NE(std::find(Loading.begin(), Loading.end(), "Region_Changed 0 1 South"), Loading.end());
    EXPECT_EQ(Progress().MaxRegionIndex(), 1);
    // Leaving a location does not undo the visit.
    EXPECT_TRUE(Progress().IsLocationVisited(0, 1));
    EXPECT_TRUE(Progress().IsLocationFromLastRegionReached("C"));
    // A was reached, but it lies in North, and this query looks at the last region only.
    EXPECT_FALSE(Progress().IsLocationFromLastRegionReached("A"));
    EXPECT_TRUE(Progress().IsOnLastLocation());
}

TEST_F(ProgressLocationsTest, ALocationThatIsNotReadyIsRefused) {
    Start();
    Engine::ScopedLogCapture capture;
    // With false, an unready location is refused: an error is logged and the position stays as it
    // was.
    Progress().SetCurrentLocation(0, 1, false);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "Can't set location, it's not ready! Region: 0, location: 1"));
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 0, 0));

    // With true the readiness check is skipped, and B is entered at its first level although A is
    // unfinished.
    Progress().SetCurrentLocation(0, 1, true);
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 1, 0));
    Progress().SetCurrentLocation(Progress().CurrentLocationInfo(), false); // by its configured entry
    EXPECT_EQ(Progress().LevelId(), LevelId(0, 1, 0));
}

} // namespace
} // namespace QuarvelTest
