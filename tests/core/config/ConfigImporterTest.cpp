/*
 * Checks the path from spreadsheet exports to the JSON assets that the game loads. Sheets arrive
 * as a folder of CSV files or as one JSON document, are split into named tabs, parsed into config
 * records, validated and written below an assets folder. The fixture writes a good set of sheets,
 * and the tests run the importer on it or spoil one file and check the error text and that no
 * asset appears. The rest covers the steps on their own: JSON export, CSV parsing, food selection
 * and command line.
 */
#include "ConfigTestSupport.h"

#include "core/config/LevelsListAsset.h"
#include "core/config/NotificationsListAsset.h"
#include "core/config/sheets/ConfigDataFromSheetsProvider.h"
#include "core/config/sheets/ConfigImporter.h"
#include "core/config/sheets/SheetParsers.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Quarvel::Configs;
using namespace Quarvel::Configs::GoogleSheets;
using Quarvel::Game::FoodType;
using Quarvel::State::Common::LevelId;

// Pairs are written with a semicolon, so they need no quoting in a comma-separated file, though
// the quoted `3;5` must read the same. The empty FirstCallMinMax of level 2 is there to show the
// default.
constexpr const char* LevelsCsv = "Id,LoseTimerSec,ConcurentClients,IsHard,IsRepeatable,SingleOrders,DoubleOrders,FirstCallMinMax,OrderDelayMinMax,"
                                  "RecycleDelayMinMax,RewievDelayMinMax,RecycleCount\n"
                                  "1,90,2,FALSE,FALSE,3,1,0;1,4;8,5;6,2;3,1\n"
                                  "2,120.5,3,TRUE,TRUE,4,2,,\"3;5\",5;6,2;3,2\n";
// The rows are out of order and Id 1 occurs twice: goals are matched by Id, and the first match
// wins, so level 1 gets 200 and not 999. Level 2 asks for 9 calls with just 4 + 2 orders, to set
// off the cap.
constexpr const char* GoalsCsv = "Id,GoldScore,LikesCount,SmilesCount,CallsCount,NoTrash,DontLoseCalls,FullOrderOnly\n"
                                 "2,500,1,2,9,TRUE,FALSE,TRUE\n"
                                 "1,200,0,0,4,FALSE,FALSE,FALSE\n"
                                 "1,999,0,0,1,FALSE,FALSE,FALSE\n";
// This becomes the tab named 1, which holds the fixed orders of the level with that Id. The blank
// middle item has to be dropped, and the quoted comma must stay inside the name.
constexpr const char* Orders1Csv =
    "ClientId,PlaceId,AutoAnswering,TimeBeforeCallSec,DirtyDishesTimeSec,WritingReviewTimeSec,OrderItem_1,OrderItem_2,OrderItem_3\n"
    "granny,place_1,TRUE,1.5,0,4,hotdog,   ,SODA\n"
    "\"Mr, Smith\",place_2,FALSE,3,2,5,FRIES,,\n";
// A header without rows: the tab has to exist, but the level ends up with no fixed orders.
constexpr const char* Orders2Csv =
    "ClientId,PlaceId,AutoAnswering,TimeBeforeCallSec,DirtyDishesTimeSec,WritingReviewTimeSec,OrderItem_1,OrderItem_2,OrderItem_3\n";
// Two rows share the id `lives` and become two variants of one dictionary entry. Empty cells, such
// as MinLevel here and MaxLevel in the last row, must be accepted.
constexpr const char* PushCsv =
    "Id,Index,Title,Text,Type,Channel,Group,Mechanic,CanBeDisabled,TimeDelay,MinLevel,MaxLevel,FixedDay,FixedTime,ReturnType\n"
    "lives,0,Push/LivesTitle,Push/LivesText,Required,Lives,Default,LivesRestore,TRUE,30,,10,0,0,\n"
    "lives,1,Push/LivesTitle2,Push/LivesText2,Required,Lives,Default,LivesRestore,TRUE,30,,10,0,0,\n"
    "back,2,Push/Back,Push/BackText,Optional,Events,Default,PlayerReturn,FALSE,0,3,,1,600,Day_05\n";
constexpr const char* SlotsCsv = "Id,StartTime,EndTime\nnight,0,480\nday,480,1440\n";

// Works with two folders: Sheets takes the exports that go in, and Assets from the base fixture
// takes the files that come out.
class SpreadsheetImport : public QuarvelTest::ConfigAssetsTest {
protected:
    // Rewrites the whole set on each call, so it also repairs a file that was spoiled or removed
    // before.
    void WriteLevelSheets(const char* orders2 = Orders2Csv) {
        Sheets.Write("levels/LevelsList.csv", LevelsCsv);
        Sheets.Write("levels/GoalsList.csv", GoalsCsv);
        Sheets.Write("levels/1.csv", Orders1Csv);
        Sheets.Write("levels/2.csv", orders2);
        Sheets.Write("push/PushNotifications.csv", PushCsv);
        Sheets.Write("push/PushNotificationsTimeSlots.csv", SlotsCsv);
    }
    ImportOptions Options() {
        ImportOptions options;
        options.AssetsDir = Assets.Path();
        // File names without their extension serve as tab names: 2.csv is found as tab `2`.
        options.Levels = {SheetInput::Kind::CsvFolder, Sheets.Path() / "levels", {}};
        options.Notifications = {SheetInput::Kind::CsvFolder, Sheets.Path() / "push", {}};
        return options;
    }
    QuarvelTest::TempDir Sheets;
};

TEST_F(SpreadsheetImport, CsvExportsBecomeAssetsTheGameReadsBackEqual) {
    WriteLevelSheets();
    const auto report = ConfigImporter::Run(Options());
    // One file for the level list and one for the notifications.
    EXPECT_EQ(report.Written.size(), 2U);
    EXPECT_EQ(report.LevelsCount, 2U);

    // What the parser makes of the same sheets, validated as the import stores it.
    LevelsListAsset expected;
    // Parsing alone neither caps the goals nor fills in the level ids. The expected rows go
    // through SetConfigData as well, or they would differ from the stored ones.
    expected.SetConfigData(LevelsListParser().Parse(GoogleSheetData::FromCsvFolder(Sheets.Path() / "levels")->sheets));

    Engine::Resources::ClearCache();
    auto levels = LevelsListAsset::LoadDefault();
    ASSERT_EQ(levels->levels.size(), 2U);
    // The rows are dereferenced to compare their contents; the pointers themselves could not be
    // equal.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(*levels->levels[i], *expected.levels[i]) << i;
    EXPECT_EQ(levels->lastUpdateUtc, 1767225600);

    const auto& first = *levels->levels[0];
    // Id 1 less one gives (0, 0, 0).
    EXPECT_EQ(first.LevelId, LevelId(0, 0, 0));
    EXPECT_EQ(first.OrderDelayMinMax, Engine::Vector2(4.0F, 8.0F));
    EXPECT_EQ(first.Goals->GoldScore, 200); // the first goal row of an id
    ASSERT_EQ(first.TutorialOrders.size(), 2U);
    EXPECT_EQ(first.TutorialOrders[0].OrderItems, (std::vector<FoodType>{FoodType::HOTDOG, FoodType::SODA}));
    EXPECT_TRUE(first.TutorialOrders[0].AutoAnswering);
    EXPECT_EQ(first.TutorialOrders[1].ClientId, "Mr, Smith");
    const auto& second = *levels->levels[1];
    EXPECT_TRUE(second.TutorialOrders.empty());
    EXPECT_EQ(second.Goals->CallsCount, 6); // capped at 4 + 2
    // The cell was empty, so the default pair stands.
    EXPECT_EQ(second.FirstCallMinMax, Engine::Vector2(0.0F, 1.0F));
    EXPECT_FLOAT_EQ(second.LoseTimerSec, 120.5F);
    EXPECT_TRUE(second.IsHard);

    auto push = NotificationsListAsset::LoadDefault()->GetConfigData();
    ASSERT_EQ(push->NotificationsList.size(), 3U);
    const auto parsed = NotificationsListParser().Parse(GoogleSheetData::FromCsvFolder(Sheets.Path() / "push")->sheets);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(push->NotificationsList[i]->SameAuthoredFields(*parsed->NotificationsList[i])) << i;
    EXPECT_EQ(push->TimeSlotsList, parsed->TimeSlotsList);
    EXPECT_EQ((*push->NotificationsDictionary().Find("lives"))->Variants.size(), 2U);
    EXPECT_EQ(push->NotificationsList[2]->PlayerReturnType(), Quarvel::Core::State::ReturnedPlayerType::Day_05);
    EXPECT_EQ(push->NotificationsList[0]->MaxLevelId(), 10);
}

TEST_F(SpreadsheetImport, DeckReferencesOfTheReplacedAssetAreKept) {
    WriteLevelSheets();
    Write("Configs/Decks/Clients.json", R"({"ids": ["granny"]})");
    Write("Configs/Decks/Orders.json", R"({"foods": ["SODA"]})");
    // The old asset knows only level 2, at index 0, while the import puts that level at index 1.
    // Decks must therefore be carried over by Id, not by position, and level 1 ends up without
    // one.
    Write("Configs/LevelsListAsset.json", R"({"levels": [{"Id": 2, "Goals": {"Id": 2}, "OrdersDeck": "Configs/Decks/Orders"}],
        "ClientsDeck": "Configs/Decks/Clients", "PlacementDeck": "Configs/Decks/Clients"})");
    ConfigImporter::Run(Options());
    auto levels = LevelsListAsset::LoadDefault();
    ASSERT_TRUE(levels->ClientsDeck);
    EXPECT_EQ(levels->ClientsDeck->ResourcePath(), "Configs/Decks/Clients");
    EXPECT_EQ(levels->levels[0]->OrdersDeck, nullptr);
    ASSERT_TRUE(levels->levels[1]->OrdersDeck);
    EXPECT_EQ(levels->levels[1]->OrdersDeck->ResourcePath(), "Configs/Decks/Orders");
}

TEST_F(SpreadsheetImport, BadSheetsFailWithTheirMessagesAndWriteNothing) {
    // Content replaces the good file of that name; a null Content means that the file is deleted
    // instead.
    struct Case {
        const char* File;
        const char* Content;
        std::vector<const char*> Fragments;
    };
    // Two ways of counting meet in these messages. Parse errors index list items from 0, as in
    // `OrdersListTabItem[0]`, while validation errors give the level's Id and count its fixed
    // orders from 1, so the second row of 1.csv is `fixed order 2`. Numbers are printed in short
    // form: 1e20 appears as 1e+20.
    const Case cases[] = {
        {"levels/2.csv", nullptr, {"Tab with name=`2` not found!"}},
        {"levels/1.csv",
         "ClientId,OrderItem_1\ngranny,PIZZA\n",
         {"Failed to convert OrdersListTabItem[0] `", "\"OrderItem_1\":\"PIZZA\"", "` to OrderConfigData",
          "caused by: Cannot convert type 'FoodType' from food id PIZZA"}},
        {"levels/LevelsList.csv", "Id,SingleOrders\n1,two\n", {"LevelsList.list[0].SingleOrders", "\"two\""}},
        {"levels/GoalsList.csv", "Id,GoldScore\n2,1\n", {"Level #0 (Id 1) has no goals"}},
        // Values the game cannot run with name the file, the level and the field.
        {"levels/LevelsList.csv", "Id,LoseTimerSec\n1,-5\n2,60\n", {"levels/LevelsList.csv`: level 1: LoseTimerSec is -5"}},
        {"levels/LevelsList.csv", "Id,LoseTimerSec\n1,60\n2,1e20\n", {"levels/LevelsList.csv`: level 2: LoseTimerSec is 1e+20"}},
        {"levels/LevelsList.csv", "Id,ConcurentClients\n1,-2\n2,1\n", {"levels/LevelsList.csv`: level 1: ConcurentClients is -2"}},
        {"levels/LevelsList.csv", "Id,SingleOrders\n1,1\n2,1\n1,3\n", {"levels/LevelsList.csv`: level 1: Id is given to two levels"}},
        {"levels/1.csv",
         "ClientId,TimeBeforeCallSec,OrderItem_1\ngranny,2,SODA\ngranny,-1,SODA\n",
         {"levels/1.csv`: level 1, fixed order 2: TimeBeforeCallSec is -1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // Starts from good sheets again, so that only the fault of the current case is present.
        WriteLevelSheets();
        if (c.Content) Sheets.Write(c.File, c.Content);
        else std::filesystem::remove(Sheets.Path() / c.File);
        std::ostringstream out, err;
        std::vector<std::string> args{"--assets", Assets.Path().string(), "--levels-csv", (Sheets.Path() / "levels").string()};
        // Main does not let the exception out: it returns 1 and writes the text to err.
        EXPECT_EQ(ConfigImporter::Main(args, out, err), 1);
        for (const char* fragment : c.Fragments) EXPECT_NE(err.str().find(fragment), std::string::npos) << err.str();
        // The assets folder is shared by the whole loop, so a file written by one case would make
        // the later ones fail too.
        EXPECT_FALSE(std::filesystem::exists(Assets.Path() / "Configs/LevelsListAsset.json"));
    }
}

// The definitions refuse the same values in the shipped asset, naming it.
TEST_F(SpreadsheetImport, TheLevelListAssetRefusesValuesTheGameCannotRunWith) {
    // The same limits hold when a finished asset is loaded, not just on import. Here the message
    // starts with the resource path in place of the sheet's file.
    Write("Configs/LevelsListAsset.json", R"({"levels": [{"Id": 1, "Goals": {"Id": 1}, "LoseTimerSec": 1e20}]})");
    try {
        Quarvel::Configs::LevelsListAsset::LoadDefault();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Resource 'Configs/LevelsListAsset': level 1: LoseTimerSec is 1e+20"), std::string::npos) << e.what();
    }
}

TEST_F(SpreadsheetImport, JsonExportTabsAreMatchedExactly) {
    // In the export a tab's `items` is a string that itself contains JSON, which is why this list
    // is dumped to text before it goes into the document. json::array makes clear that the rows
    // form an array even when there is just one.
    const nlohmann::json list = {{"list", nlohmann::json::array({{{"Id", 1}, {"SingleOrders", 2}}})}};
    nlohmann::json document = {{"name", "levels"},
                               {"version", "1"},
                               {"script_version", "3"},
                               {"sheets",
                                {{{"sheetName", "LevelsList"}, {"items", list.dump()}},
                                 {{"sheetName", "GoalsList"}, {"items", R"({"list": [{"Id": 1, "CallsCount": 2}]})"}},
                                 {{"sheetName", "1"}, {"items", R"({"list": []})"}}}}};
    LevelsListFromSheetsProvider provider(document.dump());
    auto data = provider.GetConfigData();
    ASSERT_EQ(data->Levels.size(), 1U);
    EXPECT_EQ(data->Levels[0]->Goals->CallsCount, 2);
    EXPECT_EQ(data->Levels[0]->LevelId, LevelId::Unknown);           // filled when stored
    EXPECT_NE(provider.GetConfigData()->Levels[0], data->Levels[0]); // parsed anew

    // Tab names are compared with regard to case. The constructor accepts the document, and the
    // missing tab comes to light only when the data is asked for.
    document["sheets"][0]["sheetName"] = "levelslist";
    LevelsListFromSheetsProvider lower(document.dump());
    try {
        lower.GetConfigData();
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Tab with name=`LevelsList` not found!");
    }
    // A null export and text that is not JSON are refused by the constructor, before any tab is
    // looked for.
    EXPECT_THROW(LevelsListFromSheetsProvider(std::shared_ptr<GoogleSheetData>()), Quarvel::Core::Utils::ArgumentNullException);
    EXPECT_THROW(LevelsListFromSheetsProvider("{not json"), std::invalid_argument);
}

// A number too large to read once escaped the sheet readers as the parser's own exception.
TEST_F(SpreadsheetImport, ANumberTooLargeToReadIsTheExportsOwnError) {
    // 1e400 is beyond the range of a double. In the first case it stands in the outer document, so
    // reading that fails; in the second it is hidden inside the `items` string, so the outer
    // document parses and the error names the tab.
    const struct {
        std::string Export;
        const char* Message;
    } cases[] = {
        {R"({"name": "levels", "version": 1e400, "sheets": []})", "Spreadsheet export is not JSON: [json.exception.out_of_range.406]"},
        {R"({"sheets": [{"sheetName": "LevelsList", "items": "{\"list\": [{\"Id\": 1e400}]}"}]})",
         "Tab `LevelsList`: items are not JSON: [json.exception.out_of_range.406]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Export);
        try {
            // Construction and reading share one expression, because the two cases fail at
            // different steps.
            LevelsListFromSheetsProvider(c.Export).GetConfigData();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // rfind with position 0 tests for a prefix, which leaves the rest of the JSON
            // library's wording open.
            EXPECT_EQ(std::string(e.what()).rfind(c.Message, 0), 0u) << e.what();
        }
    }
}

TEST(OrdersListTabItem, SelectsTheNonBlankFoodsInAnyCase) {
    OrdersListTabItem item;
    item.OrderItem_1 = "hotdog";
    item.OrderItem_2 = "   ";
    item.OrderItem_3 = "SODA";
    // The blank second item is skipped, not turned into a food, and the others keep their order.
    EXPECT_EQ(OrdersListTabItem::SelectOrderItems(item), (std::vector<FoodType>{FoodType::HOTDOG, FoodType::SODA}));
    item.OrderItem_2 = "burger";
    try {
        OrdersListTabItem::SelectOrderItems(item);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        // The message repeats the cell as it was written, so the entry can be searched for in the
        // sheet.
        EXPECT_STREQ(e.what(), "Cannot convert type 'FoodType' from food id burger");
    }
}

TEST(CsvExport, QuotesLineEndsAndByteOrderMark) {
    // The literal is split after the mark because the `a` that follows would otherwise be read as
    // part of the hex escape.
    const auto rows = ParseCsv("\xEF\xBB\xBF"
                               "a,\"b \"\"q\"\"\",c\r\n\"multi\nline\",,\n");
    // The line break inside quotes does not start a row, and the one at the end of the text does
    // not add an empty row. Lines may end in CR LF or in LF, and a doubled quote inside a quoted
    // cell stands for one quote.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b \"q\"", "c"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"multi\nline", "", ""}));
    // A quote that is still open at the end of the text is an error, as is a row with more cells
    // than the header, tested next.
    EXPECT_THROW(ParseCsv("a,\"open\n"), std::invalid_argument);
    EXPECT_THROW(CsvToTabItems("a\n1,2\n", "T"), std::invalid_argument);
}

// A cell in another encoding once failed as the JSON writer's own error, naming no place.
TEST(CsvExport, ACellThatIsNotUtf8IsNamedByTabLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"Id,Title\na,Gro\x8b\x8f\n", "CSV tab `PushNotifications` line 2: field `Title` is not UTF-8 text"},
        {"Id,Title\na,ok\nb,Schlie\xdf"
         "en\n",
         "CSV tab `PushNotifications` line 3: field `Title` is not UTF-8 text"},
        {"Id,T\xe4tel\na,ok\n", "CSV tab `PushNotifications` line 1: field `T\xe4tel` is not UTF-8 text"},
    };
    for (const auto& [csv, message] : cases) {
        try {
            (void)CsvToTabItems(csv, "PushNotifications");
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // The valid two-byte form of the same letter passes through unchanged. The literals are split
    // here, too, since the `e` after the escape is a hex digit.
    EXPECT_EQ(CsvToTabItems("Id,Title\na,Schlie\xc3\x9f"
                            "en\n",
                            "T"),
              "{\"list\":[{\"Id\":\"a\",\"Title\":\"Schlie\xc3\x9f"
              "en\"}]}");
}

TEST(ImporterCommandLine, RefusesBadArguments) {
    // In turn: an option without its value, an unknown option, two sources for the same levels,
    // and a timeout of zero.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--levels-csv"}, {"--frobnicate"}, {"--levels-csv", "a", "--levels-json", "b"}, {"--timeout", "0"}}) {
        EXPECT_THROW(ConfigImporter::ParseArguments(args), std::invalid_argument) << args[0];
    }
    std::ostringstream out, err;
    EXPECT_EQ(ConfigImporter::Main({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--levels-csv"), std::string::npos);
    // Without arguments there is nothing to import, which counts as a failure, while asking for
    // help is a success.
    EXPECT_EQ(ConfigImporter::Main({}, out, err), 1);
}

} // namespace
