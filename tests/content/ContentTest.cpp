/*
 * Tests both the shipped game content and the checker that guards it. One test demands that
 * CheckContent reports nothing for the shipped assets; a table-driven test breaks one file in a
 * fresh copy of them and demands a matching problem. A table row holds the file, an edit from its
 * old text to its new text, and words of the expected message. The test reads the file from the
 * copy, runs the edit, stores the result or deletes the file when the result is empty, then
 * searches the joined problem list. Many edits look for literal snippets of shipped files, so
 * changing that content can mean updating rows here.
 */
#include "content/ContentChecks.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace QuarvelTest {
namespace {

// Binary mode keeps the bytes as they are, line ends included, which matters to edits that search
// across lines, such as the one for SodaStationSlots.json. A file that can't be opened gives an
// empty string, not an error.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ends each problem with a newline, so an expected text, which never holds one, can't match across
// two neighbouring problems. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

class ContentTest : public TestWorld {};

// Also the baseline for the broken cases, which copy this same folder: a case proves something
// about its edit only while the unedited content doesn't already report the expected words.
TEST_F(ContentTest, ShippedAssetsKeepEveryInvariant) {
    const auto problems = CheckContent(QUARVEL_ASSETS_DIR);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One broken copy of the shipped content per case: the edit and the words its problem must hold.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    // Path relative to the assets root, extension included.
    const char* File;
    // Gets the whole text of the file and returns the whole new text. An empty result means that
    // the file is to be deleted, so a row can't ask for a file that exists but is empty.
    std::function<std::string(std::string)> Edit;
    // Matched as a plain substring of the joined problems, so it may leave out the asset prefix or
    // the end of the message.
    const char* Expected;
};

// Changes the first match only and knows no word or number bounds: searching for "level": 30 would
// also hit the start of "level": 305. Pick a snippet whose first occurrence is the intended one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // Throwing fails the case at once when the shipped text has changed; otherwise the test would
    // go on with an unbroken copy and blame the checker.
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
    return text.replace(at, from.size(), to);
}

// The lambda holds its own copies of both strings, because it runs long after the arguments given
// in the table are gone.
std::function<std::string(std::string)> Swap(std::string from, std::string to) {
    return [from, to](std::string text) { return Replace(std::move(text), from, to); };
}

// An edit of the parsed JSON of the file.
std::function<std::string(std::string)> EditJson(std::function<void(nlohmann::json&)> edit) {
    // For edits that are easier to aim by structure than by text. The file comes back compact and
    // with its keys sorted, so only the data survives, not the layout. Malformed JSON makes parse
    // throw, and dump never returns an empty string, so an edit made this way can't delete the
    // file.
    return [edit](std::string text) {
        auto json = nlohmann::json::parse(text);
        edit(json);
        return json.dump();
    };
}

// Adds only the parameter interface, since ContentTest already brings the test base class;
// TestWithParam would bring in a second one.
class BrokenContentTest : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, NamesTheAssetAndTheValue) {
    const BrokenCase& c = GetParam();
    TempDir dir;
    // The whole tree is copied, not just the edited file, because a problem can span files:
    // StaleImport edits a CSV under Source/Levels and expects a report about
    // Configs/LevelsListAsset.
    std::filesystem::copy(QUARVEL_ASSETS_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    const auto file = dir.Path() / c.File;
    const std::string text = c.Edit(Read(file));
    if (text.empty()) std::filesystem::remove(file);
    else dir.Write(c.File, text);

    const auto problems = CheckContent(dir.Path());
    // Stops here on an empty list, where the search below could only fail with an empty message.
    ASSERT_FALSE(problems.empty());
    // Other problems may be reported alongside, as one edit can break several rules.
    // GermanTermMissing and EnglishTermMissing make the same edit and each look for a different
    // one of its messages.
    EXPECT_NE(Joined(problems).find(c.Expected), std::string::npos) << Joined(problems);
}

const BrokenCase BrokenCases[] = {
    {"NoRewardIcon", "Configs/RewardIconsAsset.json", Swap("\"Drone\": \"UI/ButtonBlue\",", ""), "reward Drone has no icon"},
    {"UnknownRewardSprite", "Configs/RewardIconsAsset.json", Swap("\"UI/Heart\"", "\"UI/Nothing\""),
     "reward LIVE_MIN shows the unknown sprite 'UI/Nothing'"},
    {"MissingDefs", "Configs/Defs.xml", [](std::string) { return std::string(); }, "Configs/Defs: DefsHolder. Can't load assets defs!"},
    {"MissingLevels", "Configs/LevelsListAsset.json", [](std::string) { return std::string(); },
     "Configs/LevelsListAsset: Resource LevelsListAsset not found"},
    {"MissingSection", "Configs/Defs.xml",
     [](std::string text) { return Replace(Replace(std::move(text), "<couriers>", "<off>"), "</couriers>", "</off>"); },
     "section \"couriers\" is missing"},
    {"NoScoreMultiplier", "Configs/Defs.xml", Swap("<score id=\"EMOJI\" value=\"10\"/>", ""), "objective EMOJI has no score multiplier"},
    {"NoBooster", "Configs/Defs.xml", Swap("<booster name=\"Drone\"", "<booster name=\"Helicopter\""), "booster Drone has no definition"},
    {"NoReleaseBackend", "Configs/BackendConfig.json", Swap("\"Release\"", "\"QA\""), "Configs/BackendConfig: no \"Release\" server config"},
    {"PlainHttpBackend", "Configs/BackendConfig.json", Swap("\"_url\": \"\"", "\"_url\": \"http://backend.example\""),
     "the Release backend is not an https address"},
    {"NoLock", "Configs/LocksDefsAsset.json", Swap("\"Emoji\"", "\"Emoji_off\""), "Configs/LocksDefsAsset"},
    {"LockLeftOut", "Configs/LocksDefsAsset.json",
     [](std::string text) {
         auto json = nlohmann::json::parse(text);
         // Removes the entry instead of renaming its key as NoLock does. Erasing an absent key
         // does nothing and, unlike Replace, doesn't throw, so the key must match the shipped
         // file.
         json["locks"].erase("DailyBonus");
         return json.dump();
     },
     "lock DailyBonus has no level"},
    {"LockBeyondLevels", "Configs/LocksDefsAsset.json", Swap("\"level\": 30", "\"level\": 300"),
     "lock Emoji opens at 0-0-300, which is no level of a configured location"},
    {"NoFoodStation", "Configs/Defs.xml", Swap("food_type=\"HOTDOG\"", "food_type=\"NONE\""), "food HOTDOG has no food station"},
    {"NoCargoForService", "Configs/Defs.xml", Swap("cargo_type=\"BOX\"", "cargo_type=\"NONE\""),
     "food station FRIES is serviced with BOX but the cargo station supplies NONE"},
    {"StillTruck", "Configs/Defs.xml", Swap("speed=\"2.5\"", "speed=\"0\""), "cargo courier speed 0 must be above 0"},
    {"NoRepeatableLevel", "Configs/LevelsListAsset.json",
     [](std::string text) {
         // Flips every match, since one repeatable level left over would satisfy the rule. The
         // loop ends because the new text no longer contains the searched one.
         for (auto at = text.find("\"IsRepeatable\": true"); at != std::string::npos; at = text.find("\"IsRepeatable\": true"))
             text.replace(at, 20, "\"IsRepeatable\": false");
         return text;
     },
     "no repeatable level"},
    {"LastProgressLevelOutside", "Configs/RegionsConfigAsset.json", Swap("\"level\": 51", "\"level\": 52"),
     "location 'Downtown': last progress level 0-0-52 is not one of its 52 levels"},
    {"NoChapter", "Configs/RegionsConfigAsset.json",
     EditJson([](nlohmann::json& json) { json["configData"]["regions"][0]["locations"][0]["chapters"] = nlohmann::json::array(); }),
     "location 'Downtown': no chapter"},
    {"ChestSourceMissing", "Configs/Defs.xml", Swap("progress_reward id=\"50\"", "progress_reward id=\"49\""), "cant find reward by id 50"},
    {"NegativeStartBalance", "Configs/Defs.xml", Swap("<start_balance softCurrency=\"500\"", "<start_balance softCurrency=\"-500\""),
     "start balance (-500,20) is below 0"},
    {"UnknownRewardKind", "Configs/Defs.xml", Swap("type=\"Sale\" count=\"1\"/></progress_reward>", "type=\"Gem\" count=\"1\"/></progress_reward>"),
     "Cannot convert to Quarvel.Core.State.RewardType from string 'Gem'"},
    {"ChestRewardOfNothing", "Configs/Defs.xml",
     Swap("<reward type=\"Coin\" count=\"150\"/></progress_reward>", "<reward type=\"Coin\" count=\"0\"/></progress_reward>"),
     "chapter chest 5: reward Coin has the count 0"},
    {"ReturningPlayerRewardOfNothing", "Configs/Defs.xml",
     Swap("<reward_replacement type=\"Coin\" count=\"150\"/>", "<reward_replacement type=\"Coin\"/>"),
     "returning player reward replacement: reward Coin has the count 0"},
    {"ChestBeyondLevels", "Configs/Defs.xml", Swap("progress_reward id=\"5\"", "progress_reward id=\"55\""),
     "chapter chest 55 lies beyond the 52 defined levels"},
    {"TooManyDishes", "Configs/LevelsListAsset.json", Swap("\"RecycleCount\": 0", "\"RecycleCount\": 40"),
     "level 1: RecycleCount 40 exceeds its orders 4"},
    {"EmptyOrderDeck", "Configs/Decks/SodaDeck.json", Swap("\"SODA\"", ""),
     "Level 1: 2 orders to generate but the order deck 'Configs/Decks/SodaDeck' has no foods"},
    {"EmptyClientId", "Configs/Decks/ClientsDeck.json", Swap("\"client_03\"", "\"\""), "the clients deck deals an empty id"},
    {"NoneInOrderDeck", "Configs/Decks/SodaDeck.json", Swap("\"SODA\"", "\"NONE\""), "the order deck 'Configs/Decks/SodaDeck' deals the food NONE"},
    {"TutorialOrdersBeyondCounts", "Configs/LevelsListAsset.json", Swap("\"SingleOrders\": 4", "\"SingleOrders\": 1"),
     "level 1: 2 one-food tutorial orders exceed SingleOrders 1"},
    {"NegativePatience", "Configs/Upgrades/CallCenterPatienceBonus.json", Swap("\"medium\": 5.5", "\"medium\": -1"),
     "item CallCenter, tier 1: a patience band is negative"},
    {"MissingTerm", "Localization/English.json", Swap("\"Boosters/Sale/Name\"", "\"Boosters/Sale/Title\""),
     "Localization/English: term \"Boosters/Sale/Name\" is missing"},
    {"PlaceNotOnMap", "Configs/Decks/PlacementDeck.json", Swap("\"OrderPlace4\"", "\"place_4\""),
     "Configs/Decks/PlacementDeck: place 'place_4' is no order place of Maps/Block01"},
    {"FixedOrderPlaceNotOnMap", "Configs/LevelsListAsset.json", Swap("\"PlaceId\": \"OrderPlace1\"", "\"PlaceId\": \"OrderPlace9\""),
     "level 1, fixed order 1: place 'OrderPlace9' is no order place of Maps/Block01"},
    {"ClientWithoutArt", "Configs/Decks/ClientsDeck.json", Swap("\"client_06\"", "\"client_99\""),
     "Configs/Decks/ClientsDeck: client 'client_99' has no sprite 'Clients/client_99'"},
    {"PlaceWithoutSprite", "Maps/Block01.json", Swap("\"Clients/OrderPlace\"", "\"Clients/Nowhere\""),
     "Maps/Block01: order place 'OrderPlace1' has no sprite 'Clients/Nowhere'"},
    {"LevelIdsOutOfOrder", "Configs/LevelsListAsset.json", EditJson([](nlohmann::json& json) { json["levels"][1]["Id"] = 60; }),
     "Configs/LevelsListAsset: the level at #1 has id 60; level ids run 1..N in order, so it should be 2"},
    {"ChaptersDoNotAddUp", "Configs/RegionsConfigAsset.json", Swap("\"levelsCount\": 52", "\"levelsCount\": 53"),
     "location 'Downtown': its chapters hold 52 levels, its levelsCount says 53"},
    {"LocationsDoNotHoldTheList", "Configs/RegionsConfigAsset.json", EditJson([](nlohmann::json& json) {
         // A reference, so the changes below reach the parsed document and not a copy.
         auto& location = json["configData"]["regions"][0]["locations"][0];
         // The count, the last level and the chapters shrink together, so the location still
         // agrees with itself and differs only from the list of 52. Level indexes start at 0, so
         // 51 levels end at index 50.
         location["levelsCount"] = 51;
         location["lastProgressLevel"]["level"] = 50;
         // Drops the last level of the last chapter, which must not be empty.
         location["chapters"].back()["Levels"].erase(location["chapters"].back()["Levels"].end() - 1);
     }),
     "Configs/RegionsConfigAsset: the locations hold 51 levels, the level list 52"},
    {"GoalBeforeItsLock", "Configs/LocksDefsAsset.json", EditJson([](nlohmann::json& json) { json["locks"]["Likes"]["level"] = 51; }),
     "comes before its feature Likes opens at level index 51"},
    {"StaleImport", "Source/Levels/1.csv", Swap("OrderPlace1,TRUE,1,", "OrderPlace1,TRUE,3,"),
     "Configs/LevelsListAsset: level 1 differs from a fresh import of Source/Levels"},
    {"GermanTermMissing", "Localization/German.json", Swap("\"Foods/FRIES\"", "\"Foods/Frites\""),
     "Localization/German: term \"Foods/FRIES\" of Localization/English is missing"},
    {"EnglishTermMissing", "Localization/German.json", Swap("\"Foods/FRIES\"", "\"Foods/Frites\""),
     "Localization/English: term \"Foods/Frites\" of Localization/German is missing"},
    {"ParameterNotInItsForm", "Localization/English.json", Swap("Earn {[GOAL]} coins", "Earn {0} coins"),
     "Localization/English: term \"Goals/SCORE\": parameter {0} is not written {[NAME]}"},
    {"ParametersDiffer", "Localization/German.json", Swap("Verdiene {[GOAL]} Münzen", "Verdiene {[ZIEL]} Münzen"),
     "Localization/German: term \"Goals/SCORE\" has other parameters than in Localization/English"},
    {"MissingUpgradeShop", "Configs/UpgradeShop.json", [](std::string) { return std::string(); },
     "Configs/UpgradeShop: Resource UpgradeShop not found at path `Configs/UpgradeShop`"},
    {"UnknownUpgradeItem", "Configs/UpgradeShop.json", Swap("\"FriesReward\": {", "\"ChipsReward\": {"),
     "field `items.ChipsReward`: unknown upgrade item"},
    {"NoUpgradeItem", "Configs/UpgradeShop.json",
     [](std::string text) {
         auto json = nlohmann::json::parse(text);
         // Erased, not renamed, because a renamed key is itself reported as an unknown upgrade
         // item, which UnknownUpgradeItem covers.
         json["items"].erase("CallCenter");
         return json.dump();
     },
     "upgrade CallCenter has no item"},
    {"ShortValueAsset", "Configs/Upgrades/SodaStationSlots.json", Swap("2,\n    2,\n    3", "2"),
     "item SodaStation, Slots: value asset 'Configs/Upgrades/SodaStationSlots' has 2 tiers, the item has 4"},
    {"WrongValueKind", "Configs/Upgrades/SodaRewardCoinsIncome.json", Swap("\"UpgradeableRewardAsset\"", "\"UpgradeableTimeConfigAsset\""),
     "item SodaReward, CoinsIncome: value asset 'Configs/Upgrades/SodaRewardCoinsIncome' must be an UpgradeableRewardAsset"},
    {"StandingScooter", "Configs/Upgrades/ScooterImprovementMaxSpeed.json", Swap("\"UnitsPerSec\": 3.5", "\"UnitsPerSec\": 0"),
     "value asset 'Configs/Upgrades/ScooterImprovementMaxSpeed' tier 1: speed 0 must be above 0"},
    {"TierChangingNothing", "Configs/Upgrades/HotdogStationProductionTime.json", Swap("3.0,", "3.5,"), "item HotdogStation: tier 1 changes no value"},
    {"RecommendationPastLastTier", "Configs/UpgradeShop.json",
     Swap("\"values\": [", "\"values\": [\"FriesReward\", \"FriesReward\", \"FriesReward\", "), "asks for tier 4 of FriesReward, which has 4"},
    {"NegativeUpgradePrice", "Configs/UpgradeShop.json", Swap("\"PriceCoins\": 150", "\"PriceCoins\": -150"),
     "a negative price (-150 coins, 0 crystals)"},
    {"NegativeDeliveryTime", "Configs/UpgradeShop.json", Swap("\"DeliveryTime\": 30", "\"DeliveryTime\": -30"),
     "a negative delivery time (-30 minutes)"},
    {"JournalTermMissing", "Localization/English.json",
     Swap("\"CitysUpgrades/UpgradeShop/CallCenter/Body\"", "\"CitysUpgrades/UpgradeShop/CallCenter/Text\""),
     "term \"CitysUpgrades/UpgradeShop/CallCenter/Body\" is missing"},
};

// Names tests after their row instead of its index, as in
// Content/BrokenContentTest.NamesTheAssetAndTheValue/NoRewardIcon, so a filter for one case still
// works after rows are added or moved.
INSTANTIATE_TEST_SUITE_P(Content, BrokenContentTest, ::testing::ValuesIn(BrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest
