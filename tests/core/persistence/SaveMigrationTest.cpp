/*
 * Feeds XML saves of different versions to StateMigrator and checks the document that comes out.
 * The early tests migrate text literals with a context that fixes the running version and the
 * upgrade shop, so their results depend on no asset. Where a test needs the final meaning of the
 * progress, it loads the migrated element into the real progress record. The last two tests write
 * save.xml and reload a whole game state, so the shop then comes from its configuration asset.
 */
#include "SaveRecordsSupport.h"

#include "core/persistence/StateMigrator.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <limits>

namespace QuarvelTest {
namespace {

namespace X = Ostrel::Utils::XmlUtils;
using Quarvel::State::Common::LevelId;
using Quarvel::Utils::StateMigrator;
using Quarvel::Utils::UpgradeShopAssetTiers;

// The shop of the tests: Kitchen and Scooter have three tiers each.
StateMigrator::Context TestContext(std::string version = "1.0.0") {
    // UpgradeShop is a callable that builds a new shop on each call. Three tiers make 2 the
    // highest valid tier, since tiers count from zero.
    StateMigrator::Context context;
    context.ApplicationVersion = std::move(version);
    context.UpgradeShop = [] { return std::make_shared<UpgradeShopAssetTiers>(std::map<std::string, int>{{"Kitchen", 3}, {"Scooter", 3}}); };
    return context;
}

// Ownership of the parsed document passes to the migrator, so only the returned pointer may be
// used. A parse failure is recorded without stopping, and the null then comes back from Migrate;
// callers therefore assert on the result before they dereference it.
X::XmlDocumentPtr Migrate(const std::string& text, const StateMigrator::Context& context = TestContext()) {
    auto doc = X::LoadXmlDocumentFromText(text);
    EXPECT_NE(doc, nullptr);
    return StateMigrator::Migrate(std::move(doc), context);
}

// A document with another root name gives an empty node, whose children and attributes read as
// empty, so a wrong document fails the comparisons instead of crashing. The pointer itself must
// not be null.
pugi::xml_node Root(const X::XmlDocumentPtr& doc) { return doc->child("root"); }

class SaveMigrationTest : public SaveWorld {};

// Each entry is a case of its own: Kitchen is past the last tier, Scooter only in its shown tier,
// Retired is absent from the shop, and the attempts ids are a plain number, a zero-padded one and
// a non-number.
constexpr const char* VersionOne = R"(<root version="1" client="0.9">
  <tutorials><tutorial id="Dessert" completed="True"/><tutorial id="RefuelLevel"/><tutorial id="Likes"/><tutorial id="HotdogAfterLevel"/><tutorial id="FoodPackingUpgrade"/></tutorials>
  <analytics consent_sent="True"/>
  <boosters><booster id="SuperStaff" count="1"/><booster id="Dessert" count="4"/></boosters>
  <progress active_level_index="7"><attempts_count id="3" value="2"/><attempts_count id="07" value="5"/><attempts_count id="x" value="9"/></progress>
  <upgrades>
    <upgrade id="FoodPackaging" tier="1"/>
    <upgrade id="Kitchen" name="Kitchen" tier="5" shownTier="4" delta_time="1200"/>
    <upgrade id="Scooter" name="Scooter" tier="1" shownTier="4" delta_time="1200"/>
    <upgrade id="Retired" tier="9" shownTier="9" delta_time="1200"/>
  </upgrades>
</root>)";

TEST_F(SaveMigrationTest, AVersionOneDocumentReachesVersionFourWithTheStepsValues) {
    auto doc = Migrate(VersionOne);
    ASSERT_NE(doc, nullptr);
    const pugi::xml_node root = Root(doc);
    EXPECT_STREQ(root.attribute("version").value(), "4");

    // Step 0 does not run on version 1: FoodPackaging stays.
    const pugi::xml_node upgrades = root.child("upgrades");
    EXPECT_TRUE(upgrades.find_child_by_attribute("upgrade", "id", "FoodPackaging"));
    const pugi::xml_node kitchen = upgrades.find_child_by_attribute("upgrade", "id", "Kitchen");
    // Tier 5 and shown tier 4 both come down to 2, the last of three tiers. The running timer is
    // cleared because the tier itself was lowered.
    EXPECT_STREQ(kitchen.attribute("tier").value(), "2");
    EXPECT_STREQ(kitchen.attribute("shownTier").value(), "2");
    EXPECT_STREQ(kitchen.attribute("delta_time").value(), "0");
    const pugi::xml_node scooter = upgrades.find_child_by_attribute("upgrade", "id", "Scooter");
    // Tier 1 is within range, so only the shown tier drops from 4 to 2 and the timer keeps its
    // 1200.
    EXPECT_STREQ(scooter.attribute("tier").value(), "1");
    EXPECT_STREQ(scooter.attribute("shownTier").value(), "2");
    EXPECT_STREQ(scooter.attribute("delta_time").value(), "1200");
    const pugi::xml_node retired = upgrades.find_child_by_attribute("upgrade", "id", "Retired");
    EXPECT_STREQ(retired.attribute("tier").value(), "9"); // not in the shop: unchanged

    // The booster is renamed, not dropped: the count of 4 must arrive under the new id.
    EXPECT_FALSE(root.child("boosters").find_child_by_attribute("booster", "id", "Dessert"));
    EXPECT_STREQ(root.child("boosters").find_child_by_attribute("booster", "id", "Sale").attribute("count").value(), "4");

    std::vector<std::string> tutorials;
    for (pugi::xml_node t : root.child("tutorials").children("tutorial")) tutorials.emplace_back(t.attribute("id").value());
    // Dessert becomes Sale and Likes stays, while the other three ids disappear. The comparison
    // also fixes the order of the survivors.
    EXPECT_EQ(tutorials, (std::vector<std::string>{"Sale", "Likes"}));

    // Step 2 builds the progress record; step 3 leaves one region alone.
    Quarvel::Core::State::Progress::LevelProgressState progress;
    progress.Load(root.child("progress"));
    // The old flat index 7 becomes level 7 of region 0, location 0, and the same id must appear on
    // the progress, its region and its location.
    EXPECT_EQ(progress.GetLevelId(), LevelId(0, 0, 7));
    ASSERT_EQ(progress.Regions.size(), 1u);
    EXPECT_EQ(progress.Regions[0].Name, "0");
    EXPECT_EQ(progress.Regions[0].CurrentLevel, LevelId(0, 0, 7));
    ASSERT_EQ(progress.Regions[0].Locations.size(), 1u);
    const auto& location = progress.Regions[0].Locations[0];
    EXPECT_EQ(location.Name, "0");
    EXPECT_EQ(location.LevelId, LevelId(0, 0, 7));
    // Ids are normalised as numbers, so "07" is stored as "7" with its 5 attempts, and "x" is left
    // out.
    EXPECT_EQ(location.AttemptsCount.Keys(), (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(location.AttemptsCount.At("7"), 5);
    EXPECT_TRUE(root.child("progress").attribute("active_level_index")); // the old content stays beside

    // The running build (1.0.0) is newer than the save's client (0.9).
    EXPECT_STREQ(root.child("analytics").attribute("disabled_user_flow_analytics").value(), "True");
}

TEST_F(SaveMigrationTest, AVersionZeroDocumentAlsoDropsTheRetiredUpgrade) {
    auto doc = Migrate(
        R"(<root version="0"><upgrades><upgrade id="Kitchen" tier="0"/><upgrade id="FoodPackaging"/><upgrade id="FoodPackaging"/></upgrades></root>)");
    ASSERT_NE(doc, nullptr);
    std::vector<std::string> ids;
    for (pugi::xml_node u : Root(doc).child("upgrades").children("upgrade")) ids.emplace_back(u.attribute("id").value());
    EXPECT_EQ(ids, (std::vector<std::string>{"Kitchen", "FoodPackaging"})); // only the first one goes
    EXPECT_STREQ(Root(doc).attribute("version").value(), "4");
}

TEST_F(SaveMigrationTest, AVersionThreeProgressKeepsOnlyTheFirstRegionAtTheHighestLevel) {
    auto doc = Migrate(R"(<root version="3"><progress region="2" location="0" level="2">
        <region name="A" region="0" location="0" level="4"><location name="a0" region="0" location="0" level="4"/><location name="a1"/></region>
        <region name="B" region="1" location="0" level="9"><location name="b0"/></region>
        <region name="C" region="2" location="0" level="2"><location name="c0"/></region></progress></root>)");
    ASSERT_NE(doc, nullptr);
    Quarvel::Core::State::Progress::LevelProgressState progress;
    progress.Load(Root(doc).child("progress"));
    // The highest level, 9, stands on region B, which is removed. It is carried over to the
    // progress, to region A and to that region's first location, each with region and location 0.
    EXPECT_EQ(progress.GetLevelId(), LevelId(0, 0, 9));
    ASSERT_EQ(progress.Regions.size(), 1u);
    EXPECT_EQ(progress.Regions[0].Name, "A");
    EXPECT_EQ(progress.Regions[0].CurrentLevel, LevelId(0, 0, 9));
    EXPECT_EQ(progress.Regions[0].Locations.at(0).LevelId, LevelId(0, 0, 9));
    EXPECT_EQ(progress.Regions[0].Locations.at(1).Name, "a1");
}

TEST_F(SaveMigrationTest, TheVersionDecidesWhichStepsRun) {
    // The text has no closing tag because the loop adds it after the opening tag of each case.
    const char* body = R"(<upgrades><upgrade id="FoodPackaging"/></upgrades><boosters><booster id="Dessert"/></boosters>)";
    struct Case {
        const char* Root;
        bool Step0;          // FoodPackaging removed
        bool Step1;          // Dessert renamed
        const char* Version; // afterwards; null: no attribute
    };
    // Versions 4 and 7 run neither step, yet 7 is still rewritten to 4. A negative or unreadable
    // version runs both steps like an old save. A missing version does so too, but no attribute is
    // added.
    const Case cases[] = {
        {R"(<root version="4">)", false, false, "4"}, {R"(<root version="7">)", false, false, "4"}, {R"(<root version="1">)", false, true, "4"},
        {R"(<root>)", true, true, nullptr},           {R"(<root version="-3">)", true, true, "4"},  {R"(<root version="x">)", true, true, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Root);
        auto doc = Migrate(std::string(c.Root) + body + "</root>");
        ASSERT_NE(doc, nullptr);
        // The body holds a single upgrade, so finding no child at all means that step 0 removed
        // it.
        EXPECT_EQ(!Root(doc).child("upgrades").child("upgrade"), c.Step0);
        EXPECT_EQ(std::string(Root(doc).child("boosters").child("booster").attribute("id").value()) == "Sale", c.Step1);
        // An absent attribute also reads as an empty string, so absence has to be tested on the
        // attribute itself.
        if (c.Version) EXPECT_STREQ(Root(doc).attribute("version").value(), c.Version);
        else EXPECT_FALSE(Root(doc).attribute("version"));
    }

    // A root with another name reports the largest 32-bit version, which is above every step, so
    // its version='1' is ignored and the upgrade stays.
    auto other = Migrate("<save version='1'><upgrades><upgrade id='FoodPackaging'/></upgrades></save>");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(StateMigrator::GetStateVersion(*other), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(other->child("save").child("upgrades").child("upgrade"));
    EXPECT_EQ(StateMigrator::Migrate(nullptr, TestContext()), nullptr);
}

TEST_F(SaveMigrationTest, UserFlowAnalyticsStopsOnlyWhenTheBuildIsNewerThanTheSave) {
    struct Case {
        const char* Client; // null: no attribute
        const char* Running;
        bool Disabled;
    };
    // Parts compare as numbers, so 1.10 is newer than 1.9, and a missing part ranks below a zero,
    // so 1.2 is older than 1.2.0. A single number, a non-numeric part, five parts or no client at
    // all cannot be compared, and the flag then stays False.
    const Case cases[] = {
        {"1.2", "1.2.0", true}, {"1.2.0", "1.2.0", false}, {"1.2.1", "1.2.0", false}, {"1.10", "1.9", false},      {"1.9", "1.10", true},
        {"1", "2.0", false},    {"1.2.x", "9.0", false},   {nullptr, "9.0", false},   {"1.2.3.4.5", "9.0", false}, {"1.2", "dev", false},
    };
    for (const Case& c : cases) {
        // The null client is replaced first because a std::string must not be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.Client ? c.Client : "(none)") + " < " + c.Running);
        const std::string client = c.Client ? std::string(" client=\"") + c.Client + "\"" : "";
        // The save is already at version 4, so this shows that the client comparison does not
        // depend on the version steps.
        auto doc = Migrate("<root version=\"4\"" + client + "><analytics disabled_user_flow_analytics=\"False\"/></root>", TestContext(c.Running));
        ASSERT_NE(doc, nullptr);
        EXPECT_STREQ(Root(doc).child("analytics").attribute("disabled_user_flow_analytics").value(), c.Disabled ? "True" : "False");
    }
}

TEST_F(SaveMigrationTest, AFailingStepAbandonsTheWholeMigration) {
    // The capture has to exist before the migration runs, or the errors would be logged without
    // it.
    Engine::ScopedLogCapture capture;
    auto doc = Migrate(R"(<root version="3"><progress><region><location><attempts_count value="1"/></location></region><region/></progress></root>)");
    // The result is null, not a partly migrated document, so a caller cannot go on with half the
    // steps applied.
    EXPECT_EQ(doc, nullptr);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "StateMigrator.SafeMigrate() mirgation error: "));
    EXPECT_EQ(capture.Sink().Count(Engine::LogLevel::Error), 2u);
}

TEST_F(SaveMigrationTest, TheUpgradeShopComesFromItsConfigurationAsset) {
    TempDir assets;
    App().AssetsPath = assets.Path();
    // Cached assets are dropped after each change of the path or the file, so that the next Load
    // reads from disk and not an earlier result.
    Engine::Resources::ClearCache();
    {
        Engine::ScopedLogCapture capture;
        EXPECT_EQ(UpgradeShopAssetTiers::Load(), nullptr);
        EXPECT_TRUE(capture->Contains(Engine::LogLevel::Warning, "no asset at 'Configs/UpgradeShop'"));
        // No context is passed here, so the default one looks for the shop asset itself.
        auto doc =
            StateMigrator::Migrate(X::LoadXmlDocumentFromText(R"(<root version="1"><upgrades><upgrade id="Kitchen" tier="5"/></upgrades></root>)"));
        ASSERT_NE(doc, nullptr);
        EXPECT_STREQ(Root(doc).child("upgrades").child("upgrade").attribute("tier").value(), "5"); // no shop: kept
    }
    assets.Write("Configs/UpgradeShop.json", R"({"items": {"Kitchen": {"ShopOrder": 1, "tiers": [{}, {}, {}, {}]}, "Scooter": {"tiers": []}}})");
    Engine::Resources::ClearCache();
    const auto shop = UpgradeShopAssetTiers::Load();
    ASSERT_NE(shop, nullptr);
    // The count is the length of the "tiers" array. An empty array gives 0, while an unknown item
    // gives no value, so the two can be told apart.
    EXPECT_EQ(shop->TiersCount("Kitchen"), 4);
    EXPECT_EQ(shop->TiersCount("Scooter"), 0);
    EXPECT_EQ(shop->TiersCount("Drone"), std::nullopt);

    // Through the start of the game state, before any scene exists.
    Folder.Write(
        "save.xml",
        R"(<root version="1" client="0.1.0"><upgrades><upgrade id="Kitchen" name="Kitchen" tier="5" shownTier="5" delta_time="60000"/></upgrades></root>)");
    Make().Reload(false);
    const auto& kitchen = *Records->Upgrades->Record.Upgs.At("Kitchen");
    // With four tiers the last is 3, so both values come down from 5.
    EXPECT_EQ(kitchen.Tier(), 3);
    EXPECT_EQ(kitchen.ShownTier, 3);
    EXPECT_TRUE(kitchen.Timer.DeltaTime.IsZero());
    // The file on disk must already be at version 4 once Reload returns, so the migrated state was
    // written back.
    EXPECT_NE(ReadFile("save.xml").find("<root version=\"4\""), std::string::npos);

    // A number in place of the array makes the whole shop fail to load, not just the one item.
    assets.Write("Configs/UpgradeShop.json", R"({"items": {"Kitchen": {"tiers": 3}}})");
    Engine::Resources::ClearCache();
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(UpgradeShopAssetTiers::Load(), nullptr);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "item 'Kitchen' has no \"tiers\" array"));
}

// The shipped shop: a version-1 save of a player past the last tier is brought into range.
TEST_F(SaveMigrationTest, StepOneRunsOnTheShippedUpgradeShop) {
    Folder.Write(
        "save.xml",
        R"(<root version="1" client="0.1.0"><upgrades><upgrade id="SodaReward" name="SodaReward" tier="7" shownTier="1" delta_time="60000"/><upgrade id="Retired" name="Retired" tier="9"/></upgrades></root>)");
    Make().Reload(false);
    const auto tiers = UpgradeShopAssetTiers::Load()->TiersCount("SodaReward");
    // These bounds keep the case meaningful: at least two tiers leave shown tier 1 valid, and
    // fewer than eight put tier 7 past the end. A shop outside them stops the test here.
    ASSERT_TRUE(tiers && *tiers >= 2 && *tiers < 8);
    const auto& soda = *Records->Upgrades->Record.Upgs.At("SodaReward");
    EXPECT_EQ(soda.Tier(), *tiers - 1);
    EXPECT_EQ(soda.ShownTier, 1);
    EXPECT_TRUE(soda.Timer.DeltaTime.IsZero());
    EXPECT_EQ(Records->Upgrades->Record.Upgs.At("Retired")->Tier(), 9); // no such item: left as it was
}

} // namespace
} // namespace QuarvelTest
