/*
 * Drives the real boosters controller inside a reloadable game state and checks its counts,
 * activations, unlimited periods and saved form. Events and analytics calls land in one journal,
 * Log, so a test can check their order as well as their values. Start has to come before the
 * controller is asked for anything; it moves what loading journaled to Loading and leaves Log
 * empty. Restart loads the text saved last, so a value that is still there afterwards was really
 * in the save. The load cases at the end begin with hand-written booster records instead.
 */
#include "meta/MetaWorld.h"

#include "engine/Log.h"
#include "events/LevelEvents.h"
#include "game/level/LevelServices.h"
#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace QuarvelTest {
namespace {

using Ostrel::Events::EventManager;
using Quarvel::Core::State::BoosterName;
using Quarvel::Core::State::BoostersController;
using namespace std::chrono_literals;

template <typename E>
using Action = EventManager::Action<E>;

// The shipped boosters start with 1 (level boosters) and 2 (Sale, Drone).
class BoostersControllerTest : public MetaWorld {
protected:
    // Subscribes before a test calls Start, so the events raised while loading are journaled too
    // and end up in Loading.
    void SetUp() override {
        MetaWorld::SetUp();
        using namespace Quarvel::Events;
        // Captured by value in the handlers below, because they run long after SetUp has returned.
        const auto name = [](BoosterName b) { return Quarvel::Core::Utils::EnumTraits<BoosterName>::ToString(b); };
        EventManager::Subscribe<Booster_CountChange>(nullptr, Action<Booster_CountChange>::FromCallable([this, name](const Booster_CountChange& e) {
                                                         Log.push_back(fmt::format("count {} {}", name(e.BoosterName), e.Count));
                                                     }));
        EventManager::Subscribe<Booster_Spent>(
            nullptr, Action<Booster_Spent>::FromCallable([this, name](const Booster_Spent& e) { Log.push_back("spent " + name(e.BoosterName)); }));
        EventManager::Subscribe<Booster_Activated>(nullptr, Action<Booster_Activated>::FromCallable([this, name](const Booster_Activated& e) {
                                                       Log.push_back("activated " + name(e.BoosterName));
                                                   }));
        // fmt prints the flag as a word, which gives entries such as "unlimited SuperStaff true".
        EventManager::Subscribe<Booster_UnlimitedChange>(
            nullptr, Action<Booster_UnlimitedChange>::FromCallable([this, name](const Booster_UnlimitedChange& e) {
                Log.push_back(fmt::format("unlimited {} {}", name(e.BoosterName), e.IsUnlimited));
            }));
    }
    // Lives, locks and progress are real as well, because the rewards test reads the lives
    // controller and expects booster rewards to be locked at level 0.
    void AddRows(GameState::Registrations& rows) override {
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LocksController>("locks"));
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LivesController>("lives"));
        rows.push_back(GameState::Constructed<BoostersController>("boosters"));
        rows.push_back(GameState::Constructed<Quarvel::Core::State::ProgressController>("progress"));
    }
    // Looked up anew on each call: Restart replaces the game state, so a reference kept across it
    // could belong to the controller of the old one.
    static BoostersController& Boosters() { return *BoostersController::Instance(); }
    // The clock is left alone, so no time passes between the save and the load unless a test
    // advances it.
    void Restart() { Start(std::string(Storage->Text)); }
    std::vector<std::string> Only(const std::string& prefix) const { return Only(prefix, Log); }
    // An entry matches when the prefix stands at its very beginning: "unlimited" finds "unlimited
    // SuperStaff true" but not "booster unlimited ...". Matches keep the order of the journal.
    static std::vector<std::string> Only(const std::string& prefix, const Journal& journal) {
        std::vector<std::string> found;
        for (const auto& entry : journal)
            if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
        return found;
    }
};

TEST_F(BoostersControllerTest, ANewPlayerHasTheStartCountsAnnouncedAfterLoading) {
    Start();
    // Start has moved the entries of the load out of Log, so they are looked for in Loading.
    EXPECT_EQ(Only("count", Loading),
              (std::vector<std::string>{"count SuperStaff 1", "count DoubleIncome 1", "count SuperStation 1", "count Sale 2", "count Drone 2"}));
    Boosters().AddBooster(BoosterName::Drone, 3, "purchase", "shop");
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Drone), 5);
    // The analytics entry has to be the last one, after any event the change raises. It carries
    // the booster in lower case, while the events use the enumerator's spelling.
    EXPECT_EQ(Log.back(), "boosters_flow 3 'purchase' 'shop' drone");
    // Taking more than there is stops at zero: 2 - 7 would be -5, and the count becomes 0.
    Boosters().AddBooster(BoosterName::Sale, -7, "debug", "");
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), 0);
    Restart();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Drone), 5);
    // A saved zero has to stay zero; falling back to the start count would give 2 again.
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), 0);
    EXPECT_EQ(Boosters().GetBoosterInfo(BoosterName::Sale).PackAmount, 3);
}

TEST_F(BoostersControllerTest, TheLevelStartSpendsTheActiveBoostersAndTheEndDeactivatesThem) {
    Start();
    // Refused although two are in stock, so false here says nothing about the count.
    EXPECT_FALSE(Boosters().ActivateBooster(BoosterName::Sale)); // instant
    // Activating only marks the booster. The spending is journaled after the clear below, once the
    // level has started.
    EXPECT_TRUE(Boosters().ActivateBooster(BoosterName::SuperStaff));
    EXPECT_TRUE(Boosters().ActivateBooster(BoosterName::DoubleIncome));
    // The level and the stations see the activation.
    EXPECT_TRUE(Quarvel::Game::LevelServices::Current().Boosters->IsBoosterActive(BoosterName::DoubleIncome));
    EXPECT_FALSE(Quarvel::Game::LevelServices::Current().Boosters->IsBoosterActive(BoosterName::SuperStation));
    Log.clear();
    // Reset together with the journal, so the writes counted below come from the level start
    // alone.
    Storage->Writes = 0;
    EventManager::Fire(Quarvel::Events::Level_DidStart());
    // Comparing whole vectors makes the order part of the check, and rules out a spent entry for
    // the three boosters that were not activated.
    EXPECT_EQ(Only("spent"), (std::vector<std::string>{"spent SuperStaff", "spent DoubleIncome"}));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::SuperStaff), 0);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::DoubleIncome), 0);
    // One write for each booster spent, not one for the level start as a whole.
    EXPECT_EQ(Storage->Writes, 2);
    const auto perLevel = Boosters().GetActivatedBoostersPerLevel();
    // Boosters that were not used are listed with 0 rather than left out, under lower-case keys.
    EXPECT_EQ(perLevel,
              (std::map<std::string, std::int32_t>{{"superstaff", 1}, {"doubleincome", 1}, {"superstation", 0}, {"sale", 0}, {"drone", 0}}));
    // Searched for in the whole journal because the second booster's entries follow it. The amount
    // is negative for a spent booster and the purchase source is empty.
    EXPECT_NE(std::find(Log.begin(), Log.end(), "boosters_flow -1 'level' '' superstaff"), Log.end());

    // The level's end clears both the activation and the per-level numbers, so the next level
    // counts from zero.
    EventManager::Fire(Quarvel::Events::Level_End(true, 1));
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
    EXPECT_EQ(Boosters().GetActivatedBoostersPerLevel()["superstaff"], 0);
    // None left: the next activation is refused.
    EXPECT_FALSE(Boosters().ActivateBooster(BoosterName::SuperStaff));
    // Spending directly is refused for the same reason: the start count of 1 went with the level
    // start.
    EXPECT_FALSE(Boosters().TrySpendBooster(BoosterName::SuperStaff));
}

// The stock is 2 + 1 = 3 with one free booster beside it. The first spend takes the free one and
// leaves 3; the second takes from the stock and leaves 2.
TEST_F(BoostersControllerTest, AFreeGiftIsUsedBeforeTheCount) {
    Start();
    Boosters().AddBooster(BoosterName::Sale, 1, "present", "");
    Boosters().AddFreeBooster(BoosterName::Sale);
    EXPECT_TRUE(Boosters().TryPrespendBooster(BoosterName::Sale));
    EXPECT_TRUE(Boosters().TrySpendBooster(BoosterName::Sale));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), 3);
    EXPECT_TRUE(Boosters().TrySpendBooster(BoosterName::Sale));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), 2);
    // Free and counted boosters both add to the number used in this level.
    EXPECT_EQ(Boosters().GetActivatedBoostersPerLevel()["sale"], 2);
}

TEST_F(BoostersControllerTest, UnlimitedPeriodsAddUpSurviveAReloadAndEnd) {
    Start();
    // The two periods add up to 30 minutes. The second one extends a period that is already
    // running, so just one change event is expected.
    Boosters().AddUnlimitedTime(BoosterName::SuperStaff, 15);
    Boosters().AddUnlimitedTime(BoosterName::SuperStaff, 15);
    EXPECT_EQ(Only("unlimited"), (std::vector<std::string>{"unlimited SuperStaff true"}));
    // A booster without an unlimited mode throws instead of ignoring the call.
    EXPECT_THROW(Boosters().AddUnlimitedTime(BoosterName::Drone, 10), std::logic_error);

    Restart();
    EXPECT_TRUE(Boosters().IsBoosterUnlimited(BoosterName::SuperStaff));
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterName::SuperStaff)); // without activation
    Log.clear();
    EventManager::Fire(Quarvel::Events::Level_DidStart());
    // An unlimited booster is still reported as spent, but its count stays at 1 and the per-level
    // number stays at 0.
    EXPECT_EQ(Only("spent"), (std::vector<std::string>{"spent SuperStaff"}));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::SuperStaff), 1);
    EXPECT_EQ(Boosters().GetActivatedBoostersPerLevel()["superstaff"], 0);

    // 29 of the 30 minutes have passed, so the period still runs; the two minutes added below make
    // it 31. The end is noticed in Update, not at the moment the clock moves.
    Clock->Advance(29min);
    State->Update();
    EXPECT_TRUE(Boosters().IsBoosterUnlimited(BoosterName::SuperStaff));
    Clock->Advance(2min);
    Log.clear();
    State->Update();
    EXPECT_EQ(Only("unlimited"), (std::vector<std::string>{"unlimited SuperStaff false"}));
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
    // The end of the period has to be in the save as well, or the booster would come back
    // unlimited here.
    Restart();
    EXPECT_FALSE(Boosters().IsBoosterUnlimited(BoosterName::SuperStaff));
}

TEST_F(BoostersControllerTest, RewardsReachTheRealControllers) {
    Start();
    Rewards().ApplyReward({Quarvel::Core::State::RewardType::Drone, 2}, "daily_bonus");
    Rewards().ApplyReward({Quarvel::Core::State::RewardType::AutoSuperStation, 30}, "daily_bonus");
    Rewards().ApplyReward({Quarvel::Core::State::RewardType::LIVE_MIN, 45}, "daily_bonus");
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Drone), 4);
    EXPECT_TRUE(Boosters().IsBoosterUnlimited(BoosterName::SuperStation));
    EXPECT_TRUE(Quarvel::Core::State::LivesController::Instance()->IsUnlimited());
    // Level 0: the booster rewards are locked and replaced.
    const auto replaced = Rewards().ReplaceLockedRewards({{Quarvel::Core::State::RewardType::Drone, 1}}, {Quarvel::Core::State::RewardType::Coin, 5});
    EXPECT_EQ(replaced.front().RewardType, Quarvel::Core::State::RewardType::Coin);
}

struct BoostersLoadCase {
    const char* Name;
    // Goes inside the boosters element, so one case can hold several records, as UnknownName does.
    const char* Element;
    int SuperStaffCount;
    bool SuperStaffUnlimited;
    // Compared exactly: a sound record must load without a warning, a damaged one with a single
    // warning.
    int Warnings;
};

class BoostersLoadTest : public BoostersControllerTest, public ::testing::WithParamInterface<BoostersLoadCase> {};

TEST_P(BoostersLoadTest, DamagedRecordsLoadSoundWithOneWarningEach) {
    const BoostersLoadCase& c = GetParam();
    // Has to exist before Start, because the warnings are logged while loading.
    Engine::ScopedLogCapture capture;
    Start(std::string(R"(<root version="4"><boosters>)") + c.Element + "</boosters></root>");
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::SuperStaff), c.SuperStaffCount);
    EXPECT_EQ(Boosters().IsBoosterUnlimited(BoosterName::SuperStaff), c.SuperStaffUnlimited);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), static_cast<std::size_t>(c.Warnings));
    // Start puts the given text into the storage, so for UnknownName this holds only once the
    // state has been written again without the unknown record.
    EXPECT_EQ(SavedElement("boosters").find("Helicopter"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BoostersLoadTest,
    ::testing::Values(
        BoostersLoadCase{"Sound", R"(<booster id="SuperStaff" count="4" unlimited="False"><unlimited start_time="0" delta_time="0"/></booster>)", 4,
                         false, 0},
        BoostersLoadCase{"UnknownName", R"(<booster id="Helicopter" count="4"/><booster id="SuperStaff" count="2"/>)", 2, false, 1},
        BoostersLoadCase{"NegativeCount", R"(<booster id="SuperStaff" count="-4"/>)", 0, false, 1},
        BoostersLoadCase{"UnlimitedWithoutTimer", R"(<booster id="SuperStaff" count="3" unlimited="True"/>)", 3, false, 1},
        BoostersLoadCase{"UnlimitedRunning",
                         R"(<booster id="SuperStaff" count="3" unlimited="True"><unlimited start_time="1767225600" delta_time="600000"/></booster>)",
                         3, true, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest
