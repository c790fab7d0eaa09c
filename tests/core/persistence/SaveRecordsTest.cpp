/*
 * Checks that the save records turn into the right XML and back. The whole-game tests let a game
 * state from Make() run Reload(false) in the fixture's temporary folder, most of them after
 * placing a save.xml there, and then compare save.xml and save.xml.bac with the expected text. The
 * single-record tests need no game state: they pass XML text through LoadFrom() and SavedText().
 * The fixture's fake clock reads Now, so a time that falls back to the present can be compared
 * exactly.
 */
#include "SaveRecordsSupport.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace QuarvelTest {
namespace {

namespace X = Ostrel::Utils::XmlUtils;
using Quarvel::State::Common::LevelId;

class SaveRecordsTest : public SaveWorld {};

// The clock of the tests: 2026-01-01 00:00 UTC, local offset 0.
constexpr const char* Now = "1767225600";

TEST_F(SaveRecordsTest, ANewGameWritesTheRootAndEveryKeyInRegistrationOrder) {
    // The new folder holds no save.xml and the test does not call Save(), so Reload(false) alone
    // has to write the defaults.
    Make().Reload(false);
    // An '@' marks the places where the current time goes, as a raw string cannot take in the
    // value of Now. A record with nothing to store still writes an empty element, which holds its
    // place in the order.
    const std::string expected = std::string(R"(<?xml version="1.0"?>
<root version="4" client="0.1.0">
  <defs />
  <time time_cheat_offset="0" local_offset="0" inited_local_offset="False" />
  <pause />
  <locks />
  <settings music="True" sounds="True" />
  <level />
  <lives start_time="@" delta_time="0" lives="-1" unlimited="False">
    <unlimited start_time="@" delta_time="0" />
  </lives>
  <rate_us is_rater="False" />
  <tutorials />
  <rewards />
  <player_return player_type="None" last_session_time="@" base_reward_confirmed="False" wins="0" shown_wins="0" />
  <daily_bonus tier_name="Day_0" next_tier_availiable="@" />
  <chapter_chest_controller />
  <sounds />
  <network />
  <music />
  <analytics consent_sent="False" user_flow_step_number="0" disabled_user_flow_analytics="False" />
  <balance start_balance_applied="False" softCurrency="0" hardCurrency="0" />
  <boosters />
  <progress region="0" location="0" level="0" />
  <upgrades />
  <ads_controller watched_ads="0" is_tv_shown="False" />
  <notifications enable_push="True" push_requested="False" channels_language="" version="0" schedule_logs="True" send_logs="False" />
  <offers dsoiiw="False">
    <cyclic name="" has_been_seen="False">
      <timer start_time="@" delta_time="0" />
      <global_cooldown start_time="@" delta_time="0" />
    </cyclic>
    <lose name="" has_been_seen="False">
      <timer start_time="@" delta_time="0" />
      <global_cooldown start_time="@" delta_time="0" />
    </lose>
    <win name="" has_been_seen="False">
      <timer start_time="@" delta_time="0" />
      <global_cooldown start_time="@" delta_time="0" />
    </win>
  </offers>
  <purchases count="0" first_purchase_date="@" first_purchase_date_set="False" />
</root>
)");
    std::string golden;
    // Copies the text one character at a time and puts the ten digits of Now where an '@' stands.
    // This works because '@' has no other use in the document.
    for (char c : expected) golden += c == '@' ? std::string(Now) : std::string(1, c);
    EXPECT_EQ(ReadFile("save.xml"), golden);
    // There was no earlier save to turn into a backup, so of these three names just save.xml may
    // be on disk.
    EXPECT_FALSE(Exists("save.xml.tmp"));
    EXPECT_FALSE(Exists("save.xml.bac"));
}

// Every record filled with values other than its defaults, in the order the records write.
constexpr const char* FullDocument = R"(<root version="4" client="0.1.0">
  <defs /><time time_cheat_offset="30" local_offset="17" inited_local_offset="True" /><pause /><locks />
  <settings music="False" sounds="True" /><level />
  <lives start_time="1767225000" delta_time="1800000" lives="3" unlimited="True"><unlimited start_time="1767220000" delta_time="3600000" /></lives>
  <rate_us is_rater="True" />
  <tutorials><tutorial id="FirstLevel" completed="True" /><tutorial id="Likes" completed="False" /></tutorials>
  <rewards />
  <player_return player_type="Day_07" last_session_time="1767200000" base_reward_confirmed="True" wins="2" shown_wins="1" />
  <daily_bonus tier_name="Day_3" next_tier_availiable="1767139200" />
  <chapter_chest_controller><collected_rewards level_id="4" /><collected_rewards level_id="9" /></chapter_chest_controller>
  <sounds /><network /><music />
  <analytics consent_sent="True" user_flow_step_number="5" disabled_user_flow_analytics="True"><last_user_flow_steps id="intro_play_button" region="0" location="0" level="3" /></analytics>
  <balance start_balance_applied="True" softCurrency="1250" hardCurrency="40" />
  <boosters><booster id="SuperStaff" count="2" unlimited="False"><unlimited start_time="1767225600" delta_time="0" /></booster><booster id="Sale" count="1" unlimited="True"><unlimited start_time="1767221000" delta_time="7200000" /></booster></boosters>
  <progress region="0" location="1" level="12"><region name="City" region="0" location="1" level="12"><location name="Downtown" region="0" location="0" level="9"><attempts_count id="1" value="2" /><attempts_count id="4" value="1" /></location><location name="Harbor" region="0" location="1" level="12" /></region></progress>
  <upgrades><upgrade id="Kitchen" name="Kitchen" tier="2" shownTier="2" packed="1" start_time="1767100000" delta_time="0" /><upgrade id="Scooter" name="Scooter" tier="-1" shownTier="-1" start_time="1767225500" delta_time="600000" /></upgrades>
  <ads_controller watched_ads="7" is_tv_shown="True"><adtype id="RESTORE_LIVE" start_time="1767225100" delta_time="900000" count="2" /></ads_controller>
  <notifications enable_push="False" push_requested="True" channels_language="en" version="1" schedule_logs="False" send_logs="True" />
  <offers dsoiiw="True"><cyclic name="starter_pack" has_been_seen="True"><timer start_time="1767220000" delta_time="86400000" /><global_cooldown start_time="1767210000" delta_time="3600000" /></cyclic><lose name="" has_been_seen="False"><timer start_time="1767225600" delta_time="0" /><global_cooldown start_time="1767225600" delta_time="0" /></lose><win name="win_pack" has_been_seen="False"><timer start_time="1767225000" delta_time="1800000" /><global_cooldown start_time="1767225600" delta_time="0" /></win></offers>
  <purchases count="2" first_purchase_date="1767000000" first_purchase_date_set="True"><purchase name="coins_big" compensated="0" timestamp="1767100000" /><purchase name="coins_small" compensated="1" timestamp="1767000000" /></purchases>
</root>)";

TEST_F(SaveRecordsTest, AFullDocumentRoundTripsThroughEveryRecord) {
    Folder.Write("save.xml", FullDocument);
    Make().Reload(false);

    // Saving lays the document out anew, so the loaded text goes through Canonical() before the
    // comparison; element order, attribute order and values still have to match exactly. The
    // backup is compared with the raw text, because it keeps the loaded bytes as they were.
    EXPECT_EQ(ReadFile("save.xml"), Canonical(FullDocument));
    EXPECT_EQ(ReadFile("save.xml.bac"), FullDocument); // the loaded save became the backup
    // Equal files alone would not prove that a record read its element, since the game state also
    // carries over elements that have no controller, as the test after this one shows. The field
    // checks prove that the values arrived in the records.
    EXPECT_EQ(Records->Time->Record.LocalOffset, 17);
    EXPECT_FALSE(Records->Settings->Record.MusicOn);
    EXPECT_EQ(Records->Lives->Record.Lives, 3);
    // The outer lives element has a delta_time of 1800000 and the nested unlimited element has
    // 3600000, so this also shows that the two timers are not mixed up.
    EXPECT_EQ(Records->Lives->Record.UnlimitedTimer.DeltaTime.MsLong(), 3'600'000);
    EXPECT_EQ(Records->PlayerReturn->Record.PlayerType, Quarvel::Core::State::ReturnedPlayerType::Day_07);
    EXPECT_EQ(Records->DailyBonus->Record.RewardBonusTier, Quarvel::Core::State::DailyBonusTierName::Day_3);
    EXPECT_EQ(Records->ChapterChest->Record.CollectedRewardsByLevel, (std::vector<std::string>{"4", "9"}));
    EXPECT_EQ(Records->Analytics->Record.LastUserFlowStepsDict.At("intro_play_button"), LevelId(0, 0, 3));
    EXPECT_EQ(Records->Balance->Record.SoftCurrency, 1250);
    EXPECT_EQ(Records->Boosters->Record.BoosterStates.At("Sale").Name, "Sale");
    // Regions and locations are reached by position, attempts by id: region 0 is City, its
    // location 0 is Downtown, and the attempts_count with id 1 there has the value 2.
    EXPECT_EQ(Records->Progress->Record.Regions.at(0).Locations.at(0).AttemptsCount.At("1"), 2);
    EXPECT_EQ(Records->Upgrades->Record.Upgs.At("Kitchen")->Tier(), 2);
    EXPECT_EQ(Records->Upgrades->Record.Upgs.At("Kitchen")->Packed, 1);
    EXPECT_EQ(Records->Ads->Record.AdsStates.At("RESTORE_LIVE").Count, 2);
    EXPECT_EQ(Records->Notifications->Record.ChannelsLanguage, "en");
    EXPECT_EQ(Records->Offers->Record.WinOffer.Id, "win_pack");
    EXPECT_EQ(Records->Purchases->Record.PurchasesInfos.at(1).Compensated, 1);
}

// The elements of a document by name, each in its canonical text.
std::vector<std::pair<std::string, std::string>> Elements(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> elements;
    auto doc = X::LoadXmlDocumentFromText(text);
    // Text that does not parse gives an empty list. Callers need to check the size as well, or two
    // unreadable files would compare as equal.
    if (!doc) return elements;
    for (pugi::xml_node child : doc->child("root").children()) {
        std::ostringstream out;
        // Raw format writes no indentation, so an element gives the same text whether its file was
        // laid out by hand or by a save. The pairs stay in document order, which lets a plain
        // vector comparison check the places too.
        child.print(out, "", pugi::format_raw);
        elements.emplace_back(child.name(), out.str());
    }
    return elements;
}

// A full save of a later build (an element and a root attribute this build does not know) started
// twice by a build that has controllers for only some of the keys: every element stays on disk,
// unchanged and in its place, in the save and in its backup.
TEST_F(SaveRecordsTest, StartingTwiceKeepsEveryElementInItsPlaceInBothFiles) {
    std::string full = FullDocument;
    // Replacing zero characters inserts the text in front of the match. If the marker ever
    // disappears from FullDocument, find() gives npos and replace() throws std::out_of_range, so
    // the test cannot go on without the unknown element.
    full.replace(full.find("<boosters>"), 0, R"(<wallet gems="3"><gem id="ruby" cut="True" /></wallet>)");
    full.replace(full.find("client=\"0.1.0\""), 0, R"(flavour="north" )");
    Folder.Write("save.xml", full);
    const std::set<std::string> unowned = {"time", "balance", "progress", "offers", "purchases", "tutorials"};
    // One start would leave the text written above as the backup, which proves little. After the
    // second start the backup is what the first start wrote, so both files compared below were
    // produced by this build.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // New records for the second start make sure that its values can come from the file alone
        // and not from the memory of the first.
        Records = std::make_unique<SaveRecordSet>();
        auto rows = Records->Rows();
        // The row and its key stay registered, but with no Create there is nothing to make a
        // controller from. The game state then has to keep that element from the loaded document.
        for (auto& row : rows)
            if (unowned.contains(std::string(row.Key))) row.Create = nullptr;
        // Make() registers the full set of rows, so the reduced set has to be given after it and
        // before Reload().
        Make();
        State->SetRegistrations(rows);
        State->Reload(false);
    }
    const auto expected = Elements(full);
    // FullDocument has 25 elements and the inserted wallet makes 26. The fixed number also catches
    // a parse failure, which would give an empty list.
    ASSERT_EQ(expected.size(), 26u);
    for (const char* file : {"save.xml", "save.xml.bac"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Elements(ReadFile(file)), expected);
        EXPECT_STREQ(X::LoadXmlDocumentFromText(ReadFile(file))->child("root").attribute("flavour").value(), "north");
    }
}

TEST_F(SaveRecordsTest, AThrowingRecordKeepsItsLastGoodElementAndTheRestIsWritten) {
    Folder.Write("save.xml", FullDocument);
    Make().Reload(false);
    auto& upgrades = Records->Upgrades;
    const auto before = Elements(ReadFile("save.xml"));

    upgrades->FailSave = true;
    // The tier has to differ from the 2 on disk. Otherwise the kept element and a newly written
    // one would look alike, and the loop below could not tell them apart.
    upgrades->Record.Upgs.At("Kitchen")->SetTier(3);
    // A change in a healthy record shows that the save really took place. Balance comes before
    // upgrades in the file and purchases after it, so the loop sees both sides of the failing
    // record.
    Records->Balance->Record.SoftCurrency = 7;
    Engine::ScopedLogCapture capture;
    State->Save();
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "GameState.GenerateStateXmlDoc() Error in 'upgrades': cannot write the record"));
    auto after = Elements(ReadFile("save.xml"));
    // A fatal check, because the loop uses the same index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i].first);
        EXPECT_EQ(after[i].first, before[i].first);
        if (after[i].first == "balance") {
            EXPECT_NE(after[i].second.find("softCurrency=\"7\""), std::string::npos);
        } else {
            EXPECT_EQ(after[i].second, before[i].second); // upgrades: its last good element
        }
    }

    // The failed save must not have reset the record: tier 3, set while writing was impossible,
    // reaches the disk as soon as the record can be written again.
    upgrades->FailSave = false;
    State->Save();
    EXPECT_NE(ReadFile("save.xml").find(R"(<upgrade id="Kitchen" name="Kitchen" tier="3")"), std::string::npos);
}

// Loads one record from an element's text.
template <typename R>
R LoadFrom(const std::string& text, R record = R()) {
    // The record is taken by value, so a test can hand in one with values already set and see
    // which of them survive the load. Without that argument R cannot be deduced and has to be
    // named. An exception from Load() passes through to the caller.
    auto doc = X::LoadXmlDocumentFromText(text);
    // A fatal assertion needs a function that returns void, so the failure is recorded here and
    // the check on the next line guards the pointer. The record then comes back as it was given.
    EXPECT_NE(doc, nullptr) << text;
    if (doc) record.Load(doc->document_element());
    return record;
}

// Saves one record and gives the element's text.
template <typename R>
std::string SavedText(const R& record, const char* key) {
    pugi::xml_document doc;
    // The caller picks the element's name; the record fills in just the attributes and children.
    pugi::xml_node elem = doc.append_child(key);
    record.Save(elem);
    std::ostringstream out;
    // Raw format also leaves out the space before "/>", so the strings expected from this function
    // differ in that from the text of the save files.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

TEST_F(SaveRecordsTest, MissingOrGarbageAttributesTakeTheirDefaults) {
    namespace S = Quarvel::Core::State;
    // Absent-keeps-current fields start from values other than the constructor's.
    S::Time::State time;
    time.TimeCheatOffset = 9;
    time = LoadFrom(R"(<time time_cheat_offset="x9" local_offset="99999999999" />)", time);
    // "x9" is not a number, so the 9 from before the load stays. 99999999999 is beyond the 32-bit
    // limit of 2147483647 and ends as 0 instead of wrapping round.
    EXPECT_EQ(time.TimeCheatOffset, 9);
    EXPECT_EQ(time.LocalOffset, 0);

    const auto settings = LoadFrom<S::Settings::State>(R"(<settings music="maybe" sounds="fALSE" />)");
    // "maybe" is no boolean and gives the default of True, while "fALSE" is understood because
    // case does not matter.
    EXPECT_TRUE(settings.MusicOn);
    EXPECT_FALSE(settings.SoundsOn);

    const auto back = LoadFrom<S::PlayerReturn::State>(R"(<player_return player_type="Day_99" last_session_time="-99999999999999" wins="two" />)");
    // An unknown enum name gives None, an unusable time gives the present, and a word in place of
    // a number gives 0.
    EXPECT_EQ(back.PlayerType, S::ReturnedPlayerType::None);
    EXPECT_EQ(X::ToAttrText(back.LastSessionTime), Now);
    EXPECT_EQ(back.Wins, 0);
    // A missing shown_wins loads as -1, although a new game writes 0 for it.
    EXPECT_EQ(back.ShownWins, -1);

    const auto bonus = LoadFrom<S::DailyBonus::State>(R"(<daily_bonus tier_name="day_2" next_tier_availiable="" />)");
    EXPECT_EQ(bonus.RewardBonusTier, S::DailyBonusTierName::Day_2);
    EXPECT_EQ(X::ToAttrText(bonus.NextTierAvailable), Now);

    const auto lives = LoadFrom<S::Lives::State>(R"(<lives unlimited="True" lives="" />)");
    // The flag and the timer are read separately: with no nested unlimited element the flag is
    // still True, but the timer is inactive.
    EXPECT_TRUE(lives.IsUnlimited);
    EXPECT_FALSE(lives.UnlimitedTimer.IsActive());
    EXPECT_EQ(lives.Lives, -1);

    const auto boosters = LoadFrom<S::Boosters::State>(R"(<boosters><booster id="Sale" /></boosters>)");
    EXPECT_EQ(boosters.BoosterStates.At("Sale").Count, 0);
    EXPECT_FALSE(boosters.BoosterStates.At("Sale").UnlimitedTimer.IsActive());

    const auto upgrades = Quarvel::Core::State::Upgrade::LoadDictionary(
        X::LoadXmlDocumentFromText(R"(<upgrades><upgrade id="Kitchen" packed="0" /></upgrades>)")->document_element());
    EXPECT_EQ(upgrades.At("Kitchen")->Name, "");
    // A missing tier and a missing shownTier fall back to different numbers, so the two cannot
    // share one default.
    EXPECT_EQ(upgrades.At("Kitchen")->Tier(), 0); // not -1
    EXPECT_EQ(upgrades.At("Kitchen")->ShownTier, -1);
    // An upgrade does not write its own id here, and a packed of 0 is left out, while the packed
    // of 1 in FullDocument is written.
    EXPECT_EQ(SavedText(*upgrades.At("Kitchen"), "upgrade"), R"(<upgrade name="" tier="0" shownTier="-1" start_time="1767225600" delta_time="0"/>)");

    const auto offers = LoadFrom<S::OffersState>(R"(<offers><cyclic name="a" /></offers>)");
    EXPECT_EQ(offers.CyclicOffer.Id, "a");
    EXPECT_EQ(offers.WinOffer.Id, "");
    EXPECT_FALSE(offers.WinOffer.Timer.IsActive());

    const auto purchases = LoadFrom<S::PurchasesState>(R"(<purchases count="-" ><purchase name="p" /></purchases>)");
    // The count is read from its own attribute and not worked out from the list, so it is 0 here
    // although one purchase was loaded.
    EXPECT_EQ(purchases.Count, 0);
    EXPECT_EQ(X::ToAttrText(purchases.PurchasesInfos.at(0).Timestamp), Now);

    const auto progress = LoadFrom<S::Progress::LevelProgressState>(
        R"(<progress level="x1"><region><location><attempts_count id="1" /></location></region></progress>)");
    EXPECT_EQ(progress.GetLevelId(), LevelId(0, 0, 0));
    EXPECT_EQ(progress.Regions.at(0).Locations.at(0).AttemptsCount.At("1"), 0);
}

TEST_F(SaveRecordsTest, AListOrDictionaryChildWithoutItsIdThrows) {
    namespace S = Quarvel::Core::State;
    // An id is the key of its entry and has no default to fall back on, so loading throws where
    // the attributes of the test above are forgiven. The second case shows that an empty id is
    // treated like a missing one.
    const std::vector<std::function<void()>> cases = {
        [] { LoadFrom<S::Tutorials::State>(R"(<tutorials><tutorial completed="True" /></tutorials>)"); },
        [] { LoadFrom<S::Analytics::State>(R"(<analytics><last_user_flow_steps id="" /></analytics>)"); },
        [] { LoadFrom<S::Boosters::State>(R"(<boosters><booster count="3" /></boosters>)"); },
        [] { LoadFrom<S::ChapterChest::State>(R"(<chapter_chest_controller><collected_rewards /></chapter_chest_controller>)"); },
        [] { S::Upgrade::LoadDictionary(X::LoadXmlDocumentFromText(R"(<upgrades><upgrade tier="1" /></upgrades>)")->document_element()); },
        [] { LoadFrom<S::AdState::State>(R"(<ads_controller><adtype count="1" /></ads_controller>)"); },
        [] {
            LoadFrom<S::Progress::LevelProgressState>(R"(<progress><region><location><attempts_count value="1" /></location></region></progress>)");
        },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_THROW(cases[i](), X::XmlAttributeException) << "case " << i;
}

TEST_F(SaveRecordsTest, LoadingReplacesTheDictionariesAndListsAndKeepsFileOrder) {
    namespace S = Quarvel::Core::State;
    S::Tutorials::State tutorials;
    // This entry is not in the text loaded next, so it has to be gone afterwards; a load that
    // merged would keep it.
    tutorials.Tutorials.Set("Drone", S::TutorState("Drone"));
    tutorials = LoadFrom(R"(<tutorials><tutorial id="Likes" completed="true" /><tutorial id="Emoji" /></tutorials>)", tutorials);
    EXPECT_EQ(tutorials.Tutorials.Keys(), (std::vector<std::string>{"Likes", "Emoji"}));
    EXPECT_TRUE(tutorials.Tutorials.At("Likes").Completed);
    // A key set after the load goes to the end, behind those from the file. The output also shows
    // that "true" is written back as "True" and that a missing completed becomes "False".
    tutorials.Tutorials.Set("Drone", S::TutorState("Drone"));
    EXPECT_EQ(
        SavedText(tutorials, "tutorials"),
        R"(<tutorials><tutorial id="Likes" completed="True"/><tutorial id="Emoji" completed="False"/><tutorial id="Drone" completed="False"/></tutorials>)");

    const auto chest = LoadFrom<S::ChapterChest::State>(
        R"(<chapter_chest_controller><collected_rewards level_id="3" /><collected_rewards level_id="3" /></chapter_chest_controller>)");
    // The collected levels are a plain list, so the repeated level 3 is kept twice.
    EXPECT_EQ(chest.CollectedRewardsByLevel.size(), 2u);
}

TEST_F(SaveRecordsTest, AProgressWhoseRegionIsMissingIsLoggedAndStillWritten) {
    Quarvel::Core::State::Progress::LevelProgressState progress;
    // The first number of a level id is the region. Region 2 does not exist in a list of one, so
    // saving logs the error, writes the numbers 2, 0, 5 on the progress element and leaves City at
    // its zeros.
    progress.SetLevelId(LevelId(2, 0, 5));
    progress.Regions.resize(1);
    progress.Regions[0].Name = "City";
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(SavedText(progress, "progress"),
              R"(<progress region="2" location="0" level="5"><region name="City" region="0" location="0" level="0"/></progress>)");
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "LevelProgressState.Save() Error: the region 2"));

    progress.SetLevelId(LevelId(0, 0, 5)); // its region: the level is copied in
    EXPECT_EQ(SavedText(progress, "progress"),
              R"(<progress region="0" location="0" level="5"><region name="City" region="0" location="0" level="5"/></progress>)");
}

TEST_F(SaveRecordsTest, PurchasesKeepTheNewestHundredNewestFirst) {
    Quarvel::Core::State::PurchasesState purchases;
    // One more than the limit: after adding "0" to "100" the oldest, "0", has been dropped, "100"
    // stands in front and "1" is last.
    for (int i = 0; i < 101; ++i) {
        Quarvel::Core::State::PurchaseInfo info;
        info.Name = std::to_string(i);
        purchases.AddPurchaseInfo(info);
    }
    ASSERT_EQ(purchases.PurchasesInfos.size(), 100u);
    EXPECT_EQ(purchases.PurchasesInfos.front().Name, "100");
    EXPECT_EQ(purchases.PurchasesInfos.back().Name, "1");
}

} // namespace
} // namespace QuarvelTest
