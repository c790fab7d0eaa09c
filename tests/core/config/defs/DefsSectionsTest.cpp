/*
 * Feeds small XML texts to the definitions loader and hand-built config rows to the level
 * definitions, and checks the values, defaults and errors that come out. The XML tests mostly go
 * through two helpers: Defs() wraps sections in a root together with the required ones and returns
 * the loaded holder, while ErrorOf() loads a whole text and returns its error message. Much of the
 * checking concerns leniency, since some absent or wrong attributes fall back to a default and
 * others end the load. The level tests bypass XML and convert config rows straight into goals,
 * orders and levels.
 */
#include "core/config/LevelConfigData.h"
#include "core/config/defs/DefsException.h"
#include "core/config/defs/DefsHolder.h"
#include "core/config/defs/FoodTypeUtils.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/config/defs/RewardData.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Quarvel::Core::DefsHolder;
using Quarvel::Core::Defs::DefsException;
using Quarvel::Core::Defs::ObjectiveType;
using Quarvel::Game::FoodType;
namespace State = Quarvel::Core::State;
namespace Configs = Quarvel::Configs;

// The load fails without either of these two sections, so they are added to texts that test
// something else.
const std::string Required = "<player_return><reward_replacement type='Coin' count='5'/></player_return>"
                             "<daily_bonus><tier name='Day_0'><base_reward><reward type='Coin' count='100'/></base_reward></tier></daily_bonus>";

// The caller's sections stand before Required. As the first section of a name is the one read, a
// caller can pass its own player_return or daily_bonus and override the one here.
std::shared_ptr<DefsHolder> Defs(const std::string& sections) { return DefsHolder::CreateFromText("<root>" + sections + Required + "</root>"); }

// An empty result means that the load succeeded. The message is copied into the returned string
// before the exception object is destroyed.
std::string ErrorOf(const std::string& text) {
    try {
        DefsHolder::CreateFromText(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(DefsHolderTest, OnlyTheRequiredSectionsGiveTheDefaults) {
    auto defs = Defs("");
    EXPECT_EQ(defs->LivesDefs.MaxLives, 5);
    // Half an hour in milliseconds: 30 * 60 * 1000 = 1,800,000.
    EXPECT_EQ(defs->LivesDefs.LiveRestoreTime.MsLong(), 30 * 60 * 1000);
    // The first argument is the soft currency. This price of 10 applies when the whole section is
    // absent; a live_price element that is present replaces both amounts, as the lenient reading
    // test shows.
    EXPECT_EQ(defs->LivesDefs.LivePrice, State::PriceInfo(0, 10));
    EXPECT_TRUE(defs->BoostersDefs.Boosteres().empty());
    EXPECT_TRUE(defs->StationsDefs.FoodStations().empty());
    EXPECT_EQ(defs->StationsDefs.GarbageStation.GarbageType, FoodType::RECYCLE);
    EXPECT_EQ(defs->StartBalance, State::PriceInfo(0, 0));
    EXPECT_EQ(defs->CustomerOrderDefs.OrderAcceptanceTimer.MsLong(), 0);
    EXPECT_EQ(defs->CourierDefs.FoodCourier.MaxTasks, -1);
    EXPECT_EQ(defs->CourierDefs.FoodCourier.BagSlots, 1);
    EXPECT_FLOAT_EQ(defs->CourierDefs.FoodCourier.BringPenaltySec, 1.0F);
    EXPECT_FLOAT_EQ(defs->CourierDefs.CargoCourier.Speed, 0.0F);
    // An ad type that was not configured has no default entry: the lookup throws, so callers must
    // be ready for that.
    EXPECT_THROW(defs->AdsDefs.GetAdInfoByType(State::AdTypes::TELEVISOR), DefsException);
    EXPECT_EQ(defs->PlayerReturn.RewardReplacement, State::RewardInfo(State::RewardType::Coin, 5));
    ASSERT_EQ(defs->DailyBonusDefs.Tiers().size(), 1U);
}

TEST(DefsHolderTest, SectionOrderDoesNotMatterAndOnlyTheFirstOfANameIsRead) {
    // Required comes first and lives last here, the reverse of what Defs() builds. Of the two
    // stations sections the second is skipped whole and not merged, so FRIES must not appear.
    auto defs = DefsHolder::CreateFromText("<root>" + Required + "<stations><food_station food_type='SODA'/></stations>" +
                                           "<stations><food_station food_type='FRIES'/></stations><lives max_lives='3'/></root>");
    EXPECT_EQ(defs->LivesDefs.MaxLives, 3);
    ASSERT_EQ(defs->StationsDefs.FoodStations().Size(), 1U);
    EXPECT_TRUE(defs->StationsDefs.FoodStations().Contains(FoodType::SODA));
}

TEST(DefsHolderTest, UnreadableTextsFailWithClearMessages) {
    const std::string cantLoad = "DefsHolder. Can't load assets defs!";
    EXPECT_EQ(ErrorOf(""), cantLoad);
    // The unclosed lives element makes the text malformed XML, which gives the same message as a
    // text with no content.
    EXPECT_EQ(ErrorOf("<root><lives></root>"), cantLoad);
    EXPECT_EQ(ErrorOf("<defs>" + Required + "</defs>"), "DefsHolder. Required element 'root' is missing");
    // With both required sections lacking content or absent, player_return is reported first. The
    // next check supplies it and so reaches the daily_bonus error; its reward_replacement has no
    // count, which is accepted.
    EXPECT_EQ(ErrorOf("<root><daily_bonus/></root>"), "PlayerReturnDefs. Required element 'player_return' is missing");
    EXPECT_EQ(ErrorOf("<root><player_return><reward_replacement type='Coin'/></player_return></root>"),
              "DailyBonusDefs. Required element 'daily_bonus' is missing");
    EXPECT_EQ(ErrorOf("<root><player_return/><daily_bonus/></root>"), "PlayerReturnDefs. Required element 'reward_replacement' is missing");
    // A successful load gives an empty message, in which find() returns npos. Had the second,
    // empty player_return been read, the message would name the missing reward_replacement.
    EXPECT_EQ(ErrorOf("<root>" + Required + "<player_return/></root>").find("Required"), std::string::npos); // a second one is ignored
}

// One row of the error table. Name becomes part of the test's name, so it must be unique and made
// of letters and digits; Message is compared whole, not as a fragment.
struct ErrorCase {
    const char* Name;
    std::string Sections;
    std::string Message;
};

class DefsErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DefsErrorTest, EndsTheLoadWithItsMessage) { EXPECT_EQ(ErrorOf("<root>" + GetParam().Sections + Required + "</root>"), GetParam().Message); }

// Score ids and food types that differ only in case end up as one enum key, hence the duplicate
// errors. The chest rows depend on ids 36, 39, 43, 47 and 50 being the sources of generated
// chests: without 50 the source is missing, and a hand-written 56 collides with the generated 36 +
// 20 = 56. The player_return and daily_bonus rows take effect because they precede the valid
// sections in Required.
INSTANTIATE_TEST_SUITE_P(
    Defs, DefsErrorTest,
    ::testing::Values(ErrorCase{"ScoreNamesNoObjective", "<customer_order_defs><score id='speed' value='1'/></customer_order_defs>",
                                "Cannot convert to Quarvel.Core.Defs.LevelsDefs+GoalInfo+ObjectiveType from string 'speed'"},
                      ErrorCase{"ScoreInTwoCases", "<customer_order_defs><score id='likes'/><score id='LIKES'/></customer_order_defs>",
                                "An item with the same key has already been added. Key: LIKES"},
                      ErrorCase{"ScoreWithoutId", "<customer_order_defs><score value='1'/></customer_order_defs>",
                                "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(id)"},
                      ErrorCase{"TwoStationsOfAFood", "<stations><food_station food_type='soda'/><food_station food_type='SODA'/></stations>",
                                "An item with the same key has already been added. Key: SODA"},
                      ErrorCase{"ChestSourceMissing",
                                "<progress_rewards><progress_reward id='36'/><progress_reward id='39'/><progress_reward id='43'/><progress_reward "
                                "id='47'/></progress_rewards>",
                                "cant find reward by id 50"},
                      ErrorCase{
                          "ChestGeneratedIdDefined",
                          "<progress_rewards><progress_reward id='36'/><progress_reward id='39'/><progress_reward id='43'/><progress_reward id='47'/>"
                          "<progress_reward id='50'/><progress_reward id='56'/></progress_rewards>",
                          "An item with the same key has already been added. Key: 56"},
                      ErrorCase{"AdWithoutType", "<ads><ad_types><ad name='TELEVISOR'/></ad_types></ads>",
                                "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(type)"},
                      ErrorCase{"AdOfNoKind", "<ads><ad_types><ad type='banner'/></ad_types></ads>",
                                "Requested value 'BANNER' was not found in Quarvel.Core.State.AdTypes."},
                      ErrorCase{"PlayerOfNoKind", "<player_return><player type='Day_99'/></player_return>",
                                "Cannot convert to Quarvel.Core.State.ReturnedPlayerType from string 'Day_99'"},
                      ErrorCase{"PlayerWithoutMainReward", "<player_return><player type='Day_02'><base_reward/></player></player_return>",
                                "ReturnedPlayerInfo. Required element 'main_reward' is missing"},
                      ErrorCase{"TierWithoutReward", "<daily_bonus><tier name='Day_1'/></daily_bonus>",
                                "DailyBonusInfo. Required element 'base_reward' is missing"}),
    [](const ::testing::TestParamInfo<ErrorCase>& param) { return std::string(param.param.Name); });

TEST(DefsSectionsTest, LivesAndCustomerOrdersReadPresentElementsLeniently) {
    auto defs = Defs("<lives><live_restore/><live_price softCurrency='7'/></lives>"
                     "<customer_order_defs all_foods_at_once_bonus='x'><score id='likes' value='3'/><score id='emoji' value='5'/>"
                     "<score id='likes' value='7'/></customer_order_defs>");
    // An element that is present but lacks its time reads as 0; the half hour default belongs to a
    // missing section.
    EXPECT_EQ(defs->LivesDefs.LiveRestoreTime.MsLong(), 0);
    EXPECT_EQ(defs->LivesDefs.LivePrice, State::PriceInfo(7, 0));
    // With the section present but no timer given, the timer is one second, while a missing
    // section leaves it at 0.
    EXPECT_EQ(defs->CustomerOrderDefs.OrderAcceptanceTimer.MsLong(), 1000);
    // The text 'x' is not a number and reads as 0 without ending the load.
    EXPECT_EQ(defs->CustomerOrderDefs.AllFoodsAtOnceBonus, 0);
    const auto& scores = defs->CustomerOrderDefs.ScoreByGoal;
    ASSERT_EQ(scores.Size(), 2U);
    // Repeating an id in the same spelling is allowed, unlike in two spellings: the entry keeps
    // its first position and takes the last value, so likes stays ahead of emoji with 7 instead of
    // 3.
    EXPECT_EQ(scores.EntryAt(0), std::make_pair(ObjectiveType::LIKES, 7));
    EXPECT_EQ(scores.EntryAt(1), std::make_pair(ObjectiveType::EMOJI, 5));
}

TEST(DefsSectionsTest, StationsKeepDefaultsForWhatTheyLack) {
    auto defs = Defs("<stations><food_station food_type='hotdog' service_type='box' semis_count='2.0'/>"
                     "<food_station food_type='FRIES' service_type='crate' semis_count='2.5'/>"
                     "<garbage_station bring_all_at_once='TRUE'/></stations>");
    const auto& hotdog = defs->StationsDefs.FoodStations().At(FoodType::HOTDOG);
    EXPECT_EQ(hotdog.ServiceType, Quarvel::Game::CargoType::BOX);
    // '2.0' is accepted as the whole number 2, while the '2.5' of the fries below is not whole and
    // falls back to the default of 1.
    EXPECT_EQ(hotdog.SemisCount, 2);
    const auto& fries = defs->StationsDefs.FoodStations().At(FoodType::FRIES);
    // An unknown service type leaves the optional empty and the load goes on. An unknown score id,
    // in contrast, ends the load.
    EXPECT_FALSE(fries.ServiceType.has_value());
    EXPECT_EQ(fries.SemisCount, 1);
    EXPECT_FLOAT_EQ(fries.BaseCookSec, 0.0F);
    EXPECT_FALSE(fries.ArriveToCook);
    EXPECT_TRUE(fries.InitiallyServed);
    EXPECT_TRUE(fries.InitiallyReady);
    // The flag was written as 'TRUE', so its case does not matter.
    EXPECT_TRUE(defs->StationsDefs.GarbageStation.BringAllAtOnce);
    EXPECT_EQ(defs->StationsDefs.CargoStation.CargoType, Quarvel::Game::CargoType::NONE);
}

TEST(DefsSectionsTest, BoostersAdsAndPlayersTakeTheirDefaults) {
    auto defs = Defs("<boosters><booster name='SuperStaff'/><booster name='Rocket'/><booster name='SuperStaff' start_count='1'/></boosters>"
                     "<ads><ad_types><ad type='restore_live' amount='3'><cooldown time='3600000'/></ad></ad_types></ads>");
    const auto& boosters = defs->BoostersDefs.Boosteres();
    // Boosters form a plain list without unique keys, so the repeated SuperStaff is kept as a
    // third entry.
    ASSERT_EQ(boosters.size(), 3U);
    EXPECT_EQ(boosters[0].StartCount, 99);
    EXPECT_EQ(boosters[0].PriceCryst, 500);
    EXPECT_EQ(boosters[0].PackAmount, 5);
    // The unknown name 'Rocket' becomes None and keeps its place in the list, so code that walks
    // the list has to expect such entries.
    EXPECT_EQ(boosters[1].Name, State::BoosterName::None);
    const auto& ad = defs->AdsDefs.GetAdInfoByType(State::AdTypes::RESTORE_LIVE);
    EXPECT_EQ(ad.Type, State::AdTypes::NONE);
    EXPECT_EQ(ad.Amount, 3);
    EXPECT_EQ(ad.Cooldown.MsLong(), 3600000);
    try {
        defs->AdsDefs.GetAdInfoByType(State::AdTypes::TELEVISOR);
        // Reached when the lookup returns normally; without it the test would pass although
        // nothing was thrown.
        ADD_FAILURE();
    } catch (const DefsException& e) {
        EXPECT_STREQ(e.what(), "cant find ad info by type TELEVISOR");
    }

    // The text is written out in full because the players and the reward_replacement must share
    // one player_return. Through Defs() this section would hide the one in Required. An empty
    // daily_bonus is enough to satisfy the loader.
    auto players = DefsHolder::CreateFromText(
        "<root><player_return><player type='day_05'><base_reward/><main_reward><reward type='Coin' count='2'/></main_reward></player>"
        "<reward_replacement type='Coin'/></player_return><daily_bonus/></root>");
    ASSERT_EQ(players->PlayerReturn.Players().size(), 1U);
    const auto& player = players->PlayerReturn.Players()[0];
    EXPECT_EQ(player.PlayerType, State::ReturnedPlayerType::Day_05);
    // A player type that gives no number of days gets the largest float, not 0.
    EXPECT_EQ(player.MissingDays, std::numeric_limits<float>::max());
    EXPECT_TRUE(player.BaseReward.Rewards().empty());
    EXPECT_EQ(player.MainReward.Rewards().size(), 1U);
}

TEST(DefsSectionsTest, ChapterChestsRepeatEveryTwentyLevels) {
    auto defs = Defs("<progress_rewards><progress_reward id='5'><reward type='Coin' count='1'/></progress_reward>"
                     "<progress_reward id='36'><reward type='Coin' count='36'/></progress_reward><progress_reward id='39'/>"
                     "<progress_reward id='43'/><progress_reward id='47'/><progress_reward id='50'/></progress_rewards>");
    const auto& dict = defs->ProgressRewardInfo.RewardsDict();
    // Six chests are defined, and the five from 36 to 50 are repeated 19 times, each round 20
    // higher: 19 * 5 = 95. The last is 50 + 19 * 20 = 430. Chest 5 is not repeated.
    ASSERT_EQ(dict.Size(), 6U + 95U);
    EXPECT_EQ(dict.EntryAt(0).first, "5");
    // Generated entries follow the six defined ones round by round: 56, 59, 63, 67 and 70 at
    // positions 6 to 10, then 76 at position 11.
    EXPECT_EQ(dict.EntryAt(6).first, "56");
    EXPECT_EQ(dict.EntryAt(10).first, "70");
    EXPECT_EQ(dict.EntryAt(11).first, "76");
    EXPECT_EQ(dict.EntryAt(dict.Size() - 1).first, "430");
    // The addresses are compared, not the contents: a repeated chest shares the reward list of its
    // source and has just its level id of its own.
    EXPECT_EQ(&dict.At("76").Rewards(), &dict.At("36").Rewards());
    EXPECT_EQ(dict.At("76").LevelId, "76");
}

TEST(RewardDataTest, HardCurrencyIsZeroWhenAbsent) {
    EXPECT_EQ(State::RewardData::FromJson({{"items", {{"Coin", 500}}}}).GetHardCurrency(), 0);
    EXPECT_EQ(State::RewardData::FromJson({{"items", {{"HARD_CURRENCY", 15}}}}).GetHardCurrency(), 15);
    // An item name that is not a known reward type throws instead of being skipped.
    EXPECT_THROW(State::RewardData::FromJson({{"items", {{"Gold", 1}}}}), std::invalid_argument);
}

// --- levels --------------------------------------------------------------------------------------

std::shared_ptr<Configs::LevelConfigData> Row(std::int32_t id) {
    auto row = std::make_shared<Configs::LevelConfigData>();
    row->Id = id;
    row->Goals = Configs::GoalConfigData{};
    return row;
}

TEST(LevelsDefsTest, GoalsListEverySevenObjectivesInDisplayOrder) {
    Configs::GoalConfigData config;
    // The config fields and the objectives have different names: GoldScore gives SCORE,
    // SmilesCount gives EMOJI and CallsCount gives CLIENTS.
    config.GoldScore = 300;
    config.SmilesCount = 4;
    config.CallsCount = 12;
    const Quarvel::Core::Defs::GoalInfo goals(config);
    // Copying into a vector makes the order part of the comparison. Objectives that were not set
    // must still be listed, with 0.
    std::vector<std::pair<ObjectiveType, int>> entries(goals.ObjectiveDict().begin(), goals.ObjectiveDict().end());
    const std::vector<std::pair<ObjectiveType, int>> expected = {
        {ObjectiveType::SCORE, 300},  {ObjectiveType::LIKES, 0},           {ObjectiveType::CLIENTS, 12},       {ObjectiveType::EMOJI, 4},
        {ObjectiveType::NO_TRASH, 0}, {ObjectiveType::DONT_LOSE_CALLS, 0}, {ObjectiveType::FULL_ORDER_ONLY, 0}};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(goals.GetGoalValueByType(ObjectiveType::EMOJI), 4);
    // 42 lies outside the seven objectives; the exception keeps an unknown type from being taken
    // for a goal of 0.
    EXPECT_THROW(goals.GetGoalValueByType(static_cast<ObjectiveType>(42)), DefsException);
}

TEST(LevelsDefsTest, LevelsCopyTheirRowsOrders) {
    auto row = Row(1);
    row->LoseTimerSec = 90.5F;
    row->IsRepeatable = false;
    Configs::OrderConfigData order;
    order.TimeBeforeCallSec = 2.5F;
    order.OrderItems = {FoodType::SODA};
    row->TutorialOrders = {order};
    Configs::LevelsListConfigData list;
    list.Levels = {row, Row(2)};
    auto defs = Quarvel::Core::Defs::LevelsDefs::FromConfigData(list);
    // Changes the row after the conversion. The level must still hold SODA alone, which proves
    // that its orders are a copy, although the last check shows that the level refers to this very
    // row.
    row->TutorialOrders[0].OrderItems.push_back(FoodType::FRIES);

    ASSERT_EQ(defs->Levels().size(), 2U);
    const auto& level = defs->Levels()[0];
    // Seconds become milliseconds with the fraction kept: 90.5 s gives 90,500.
    EXPECT_EQ(level.LoseTimer.MsLong(), 90500);
    EXPECT_FALSE(level.IsRepeatable);
    ASSERT_EQ(level.TutorialOrders.size(), 1U);
    EXPECT_EQ(level.TutorialOrders[0].TimeBeforeCall.MsLong(), 2500);
    EXPECT_EQ(level.TutorialOrders[0].DirtyDishesTime.MsLong(), 0);
    EXPECT_EQ(level.TutorialOrders[0].OrderItems, std::vector<FoodType>{FoodType::SODA});
    EXPECT_EQ(&level.LevelConfigData(), row.get());
}

TEST(LevelsDefsTest, AnEmptyOrderPatternIsRejectedAndExtraDishesAreClamped) {
    auto empty = Row(7);
    // Two orders are wanted from a deck without foods, which cannot be met, so the conversion
    // fails instead of producing empty orders.
    empty->SingleOrders = 2;
    empty->OrdersDeck = std::make_shared<Configs::OrderDeckAsset>("Configs/Decks/Empty");
    EXPECT_THROW(
        {
            try {
                Quarvel::Core::Defs::LevelInfo::FromConfigData(empty);
            } catch (const DefsException& e) {
                EXPECT_STREQ(e.what(), "LevelsDefs.LevelInfo. Level 7: 2 orders to generate but the order deck 'Configs/Decks/Empty' has no foods");
                // Rethrown because EXPECT_THROW needs the exception to leave the block; the catch
                // is there to compare the message.
                throw;
            }
        },
        DefsException);

    auto dishes = Row(8);
    dishes->SingleOrders = 2;
    dishes->DoubleOrders = 1;
    // Two single orders and one double order make 2 + 1 = 3 generated orders. Nine recycle orders
    // exceed that, so they are cut to 3 with one warning.
    dishes->RecycleCount = 9;
    dishes->OrdersDeck = std::make_shared<Configs::OrderDeckAsset>("Configs/Decks/Soda");
    dishes->OrdersDeck->foods = {FoodType::SODA};
    // The capture has to exist before the conversion, which is when the warning is logged.
    Engine::ScopedLogCapture capture;
    const auto level = Quarvel::Core::Defs::LevelInfo::FromConfigData(dishes);
    EXPECT_EQ(level.GeneratedOrders(), 3);
    EXPECT_EQ(level.GeneratedRecycleOrders(), 3);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), 1U);
}

TEST(LevelsDefsTest, RepeatableLookupNeedsARepeatableLevel) {
    auto a = Row(1);
    a->IsRepeatable = true;
    auto b = Row(2);
    Configs::LevelsListConfigData list;
    list.Levels = {a, b};
    auto defs = Quarvel::Core::Defs::LevelsDefs::FromConfigData(list);
    const auto repeatable = defs->RepeatableLevels();
    // The second row leaves IsRepeatable at its default, which keeps it out of the list.
    ASSERT_EQ(repeatable.size(), 1U);
    // The result is a reference to the level inside defs, not a copy, so defs has to outlive it.
    EXPECT_EQ(&Quarvel::Core::Defs::LevelsDefs::PickRepeatable(repeatable, 101), &defs->Levels()[0]);
    // With no candidates the pick throws, as there is no level it could refer to.
    EXPECT_THROW(Quarvel::Core::Defs::LevelsDefs::PickRepeatable({}, 100), DefsException);
}

TEST(FoodTypeUtilsTest, ParsesNamesInAnyCase) {
    EXPECT_EQ(Quarvel::Game::FoodTypeUtils::FromString("hotdog"), FoodType::HOTDOG);
    try {
        Quarvel::Game::FoodTypeUtils::FromString("");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot convert type 'FoodType' from food id ");
    }
}

} // namespace
