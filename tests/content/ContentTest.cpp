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

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

class ContentTest : public TestWorld {};

TEST_F(ContentTest, ShippedAssetsKeepEveryInvariant) {
    const auto problems = CheckContent(QUARVEL_ASSETS_DIR);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One broken copy of the shipped content per case: the edit and the words its problem must hold.
struct BrokenCase {
    const char* Name;
    const char* File;
    std::function<std::string(std::string)> Edit;
    const char* Expected;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
    return text.replace(at, from.size(), to);
}

std::function<std::string(std::string)> Swap(std::string from, std::string to) {
    return [from, to](std::string text) { return Replace(std::move(text), from, to); };
}

class BrokenContentTest : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, NamesTheAssetAndTheValue) {
    const BrokenCase& c = GetParam();
    TempDir dir;
    std::filesystem::copy(QUARVEL_ASSETS_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    const auto file = dir.Path() / c.File;
    const std::string text = c.Edit(Read(file));
    if (text.empty()) std::filesystem::remove(file);
    else dir.Write(c.File, text);

    const auto problems = CheckContent(dir.Path());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(Joined(problems).find(c.Expected), std::string::npos) << Joined(problems);
}

const BrokenCase BrokenCases[] = {
    {"NoRewardIcon", "Configs/RewardIconsAsset.json", Swap("\"Drone\": \"UI/ButtonBlue\",", ""), "reward Drone has no icon"},
    {"UnknownRewardSprite", "Configs/RewardIconsAsset.json", Swap("\"UI/Heart\"", "\"UI/Nothing\""), "reward LIVE_MIN shows the unknown sprite 'UI/Nothing'"},
    {"MissingDefs", "Configs/Defs.xml", [](std::string) { return std::string(); }, "Configs/Defs: DefsHolder. Can't load assets defs!"},
    {"MissingLevels", "Configs/LevelsListAsset.json", [](std::string) { return std::string(); },
     "Configs/LevelsListAsset: Resource LevelsListAsset not found"},
    {"MissingSection", "Configs/Defs.xml", [](std::string text) { return Replace(Replace(std::move(text), "<couriers>", "<off>"), "</couriers>", "</off>"); },
     "section \"couriers\" is missing"},
    {"NoScoreMultiplier", "Configs/Defs.xml", Swap("<score id=\"EMOJI\" value=\"10\"/>", ""), "objective EMOJI has no score multiplier"},
    {"NoBooster", "Configs/Defs.xml", Swap("<booster name=\"Drone\"", "<booster name=\"Helicopter\""), "booster Drone has no definition"},
    {"NoReleaseBackend", "Configs/BackendConfig.json", Swap("\"Release\"", "\"QA\""), "Configs/BackendConfig: no \"Release\" server config"},
    {"PlainHttpBackend", "Configs/BackendConfig.json", Swap("\"_url\": \"\"", "\"_url\": \"http://backend.example\""),
     "the Release backend is not an https address"},
    {"NoLock", "Configs/LocksDefsAsset.json", Swap("\"Emoji\"", "\"Emoji_off\""), "Configs/LocksDefsAsset"},
    {"NoFoodStation", "Configs/Defs.xml", Swap("food_type=\"HOTDOG\"", "food_type=\"NONE\""), "food HOTDOG has no food station"},
    {"NoCargoForService", "Configs/Defs.xml", Swap("cargo_type=\"BOX\"", "cargo_type=\"NONE\""),
     "food station FRIES is serviced with BOX but the cargo station supplies NONE"},
    {"StillTruck", "Configs/Defs.xml", Swap("speed=\"2.5\"", "speed=\"0\""), "cargo courier speed 0 must be above 0"},
    {"NoRepeatableLevel", "Configs/LevelsListAsset.json",
     [](std::string text) {
         for (auto at = text.find("\"IsRepeatable\": true"); at != std::string::npos; at = text.find("\"IsRepeatable\": true"))
             text.replace(at, 20, "\"IsRepeatable\": false");
         return text;
     },
     "no repeatable level"},
    {"LastProgressLevelOutside", "Configs/RegionsConfigAsset.json", Swap("\"level\": 51", "\"level\": 52"),
     "location 'Downtown': last progress level 0-0-52 is not one of its 52 levels"},
    {"NoChapter", "Configs/RegionsConfigAsset.json",
     [](std::string text) {
         auto json = nlohmann::json::parse(text);
         json["configData"]["regions"][0]["locations"][0]["chapters"] = nlohmann::json::array();
         return json.dump();
     },
     "location 'Downtown': no chapter"},
    {"ChestSourceMissing", "Configs/Defs.xml", Swap("progress_reward id=\"50\"", "progress_reward id=\"49\""), "cant find reward by id 50"},
    {"NegativeStartBalance", "Configs/Defs.xml", Swap("<start_balance softCurrency=\"500\"", "<start_balance softCurrency=\"-500\""),
     "start balance (-500,20) is below 0"},
    {"UnknownRewardKind", "Configs/Defs.xml", Swap("type=\"Sale\" count=\"1\"/></progress_reward>", "type=\"Gem\" count=\"1\"/></progress_reward>"),
     "Cannot convert to Quarvel.Core.State.RewardType from string 'Gem'"},
    {"ChestRewardOfNothing", "Configs/Defs.xml", Swap("<reward type=\"Coin\" count=\"150\"/></progress_reward>", "<reward type=\"Coin\" count=\"0\"/></progress_reward>"),
     "chapter chest 5: reward Coin has the count 0"},
    {"ReturningPlayerRewardOfNothing", "Configs/Defs.xml", Swap("<reward_replacement type=\"Coin\" count=\"150\"/>", "<reward_replacement type=\"Coin\"/>"),
     "returning player reward replacement: reward Coin has the count 0"},
    {"ChestBeyondLevels", "Configs/Defs.xml", Swap("progress_reward id=\"5\"", "progress_reward id=\"55\""),
     "chapter chest 55 lies beyond the 52 defined levels"},
    {"TooManyDishes", "Configs/LevelsListAsset.json", Swap("\"RecycleCount\": 0", "\"RecycleCount\": 40"), "level 1: RecycleCount 40 exceeds its orders 4"},
    {"EmptyOrderDeck", "Configs/Decks/SodaDeck.json", Swap("\"SODA\"", ""), "Level 1: 2 orders to generate but the order deck 'Configs/Decks/SodaDeck' has no foods"},
    {"EmptyClientId", "Configs/Decks/ClientsDeck.json", Swap("\"client_03\"", "\"\""), "the clients deck deals an empty id"},
    {"NoneInOrderDeck", "Configs/Decks/SodaDeck.json", Swap("\"SODA\"", "\"NONE\""), "the order deck 'Configs/Decks/SodaDeck' deals the food NONE"},
    {"TutorialOrdersBeyondCounts", "Configs/LevelsListAsset.json", Swap("\"SingleOrders\": 4", "\"SingleOrders\": 1"),
     "level 1: 2 one-food tutorial orders exceed SingleOrders 1"},
    {"MissingTerm", "Localization/English.json", Swap("\"Boosters/Sale/Name\"", "\"Boosters/Sale/Title\""),
     "Localization/English: term \"Boosters/Sale/Name\" is missing"},
    {"MissingUpgradeShop", "Configs/UpgradeShop.json", [](std::string) { return std::string(); },
     "Configs/UpgradeShop: Resource UpgradeShop not found at path `Configs/UpgradeShop`"},
    {"UnknownUpgradeItem", "Configs/UpgradeShop.json", Swap("\"FriesReward\": {", "\"ChipsReward\": {"), "field `items.ChipsReward`: unknown upgrade item"},
    {"NoUpgradeItem", "Configs/UpgradeShop.json",
     [](std::string text) {
         auto json = nlohmann::json::parse(text);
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
    {"RecommendationPastLastTier", "Configs/UpgradeShop.json", Swap("\"values\": [", "\"values\": [\"FriesReward\", \"FriesReward\", \"FriesReward\", "),
     "asks for tier 4 of FriesReward, which has 4"},
};

INSTANTIATE_TEST_SUITE_P(Content, BrokenContentTest, ::testing::ValuesIn(BrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest
