/*
 * Checks which widgets of the start-level and retry windows answer a tap with a tooltip, what it
 * says, and that the next touch closes it without closing the window. A window test chooses a
 * level, opens a window, taps an opener through the driver and then looks for a child named
 * Tooltip below that opener. The chosen language is shared state outside the tests, so the
 * teardown sets it back. The last test opens no window: it collects the tooltip terms from the
 * blueprints and looks them up in the language tables.
 */
#include "ui/levelflow/LevelFlowWorld.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/BoosterButton.h"
#include "ui/windows/levelflow/RetryLevelWindow.h"
#include "ui/windows/levelflow/StartLevelWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace QuarvelTest {
namespace {

using Quarvel::UI::RetryLevelWindow;
using Quarvel::UI::StartLevelWindow;

// The level-flow windows explain their goals and boosters in tooltips a tap opens and the next
// touch anywhere closes.
class LevelFlowTooltipsTest : public LevelFlowWorld {
protected:
    // Puts English back even when an ASSERT has left a test in the middle of its German cases;
    // otherwise later tests would read German labels.
    void TearDown() override {
        Engine::LocalizationManager::Instance().SetCurrentLanguage("English");
        LevelFlowWorld::TearDown();
    }
    // Both prefixes end in a slash, so the name of a goal or booster is appended directly.
    static constexpr const char* Goals = "UICanvas/StartLevelWindow/Panel/Goals/";
    static constexpr const char* BoosterRow = "UICanvas/StartLevelWindow/Panel/Boosters/";

    // The text of the tooltip open under the opener, or none when it has none.
    std::optional<std::string> TooltipText(const std::string& opener) {
        auto tooltip = Driver.Find(opener + "/Tooltip");
        // A closed tooltip may still be found by its path while it is already marked as destroyed;
        // that counts as none.
        if (!tooltip || tooltip->IsDestroyed()) return std::nullopt;
        // An open tooltip without a label gives an empty text, which keeps it apart from the
        // missing tooltip above.
        return Driver.LabelText(opener + "/Tooltip/Body/Label").value_or("");
    }
    // Counts the summoners below a path that hold a tooltip. It asks for the base type, so the
    // different kinds of opener are counted alike.
    int TooltipsUnder(const std::string& path) {
        auto root = Driver.Find(path);
        // A path that leads nowhere gives -1, so that a misspelt name cannot pass for "no tooltip
        // open".
        if (!root) return -1;
        int open = 0;
        for (const auto& summoner : root->GetComponentsInChildren<Quarvel::UI::TooltipSummonerBase>(true))
            if (summoner->Tooltip()) ++open;
        return open;
    }
    // A touch on the window's title, which takes no tap itself.
    void TouchElsewhere(const std::string& window) {
        auto title = Driver.Find("UICanvas/" + window + "/Panel/Title");
        ASSERT_TRUE(title);
        // Touches the middle of the title as it is laid out now, so the helper serves both windows
        // without fixed coordinates.
        Driver.TapAt(Engine::UI::RectTransform::Of(*title)->WorldCenter());
    }
};

TEST_F(LevelFlowTooltipsTest, AGoalRowTellsItsGoalWithTheLevelsValueAndTheNextTouchClosesIt) {
    struct Case {
        const char* language;
        const char* objective;
        const char* text;
    };
    // Goals with an amount have it filled into the sentence, as 145 in "Earn 145 coins"; rules
    // such as NO_TRASH have a fixed sentence.
    const Case cases[] = {
        {"English", "SCORE", "Earn 145 coins"},     {"English", "CLIENTS", "Serve 8 clients"},
        {"English", "LIKES", "Collect 3 likes"},    {"English", "NO_TRASH", "Throw no food away"},
        {"German", "SCORE", "Verdiene 145 Münzen"}, {"German", "DONT_LOSE_CALLS", "Verpasse keinen Anruf"},
    };
    StartAt(OpenLevel);
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.objective);
        // The window stays open across the languages. The tooltip gets its text when it is tapped
        // open, so the new language shows without opening the window again.
        Engine::LocalizationManager::Instance().SetCurrentLanguage(c.language);
        const std::string row = std::string(Goals) + c.objective;
        // Proves that the row starts without a tooltip, so the one found after the tap comes from
        // that tap.
        EXPECT_FALSE(TooltipText(row));
        ASSERT_TRUE(Driver.Tap(row)) << Driver.LastError();
        EXPECT_EQ(TooltipText(row), c.text);
        EXPECT_TRUE(Driver.IsVisible(row + "/Tooltip/Body"));
        const auto drawn = Driver.VisibleWidgets();
        ASSERT_FALSE(drawn.empty());
        // The list is in drawing order, so its last entry lies on top of everything else.
        EXPECT_EQ(drawn.back(), row + "/Tooltip/Body/Label") << "the tooltip draws over the other rows and the boosters";
        Driver.StepSeconds(0.5);
        EXPECT_EQ(TooltipText(row), c.text) << "it stays until a touch";
        TouchElsewhere("StartLevelWindow");
        // Closing takes some time; half a second lets the tooltip finish and be destroyed.
        Driver.StepSeconds(0.5);
        EXPECT_FALSE(TooltipText(row));
    }
    EXPECT_TRUE(Shown<StartLevelWindow>()) << "a touch that closes a tooltip leaves the window";
}

TEST_F(LevelFlowTooltipsTest, ASecondTapOnAnOpenGoalMakesNoSecondTooltipAndClosesTheFirst) {
    StartAt(OpenLevel);
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    const std::string row = std::string(Goals) + "SCORE";
    ASSERT_TRUE(Driver.Tap(row));
    // Holds on to the first tooltip itself. A lookup by path later could not tell whether it had
    // been replaced by a second one.
    const auto first = Driver.Find(row + "/Tooltip");
    ASSERT_TRUE(first);
    Driver.StepFrames(2);
    ASSERT_TRUE(Driver.Tap(row));
    // Read right after the second tap, with the first tooltip still closing: 2 would mean that the
    // tap had opened another. The same tap also counts as the next touch, which is why the number
    // falls to 0 below.
    EXPECT_EQ(TooltipsUnder(row), 1);
    Driver.StepSeconds(0.5);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(TooltipsUnder(row), 0);
}

TEST_F(LevelFlowTooltipsTest, ALockedBoosterTellsWhereItOpensAnOpenOneOnlyToggles) {
    StartAt(7); // Super Staff opens at index 6, Double Income at 14
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    // For a locked booster the opener is the lock, a child of the button, so the tooltip is looked
    // for below Closed.
    const std::string closed = std::string(BoosterRow) + "DoubleIncome/Closed";
    ASSERT_TRUE(Driver.Tap(closed)) << Driver.LastError(); // the lock covers the button
    EXPECT_EQ(TooltipText(closed), "Opens at level 15");
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::DoubleIncome));
    TouchElsewhere("StartLevelWindow");
    Driver.StepSeconds(0.5);
    EXPECT_FALSE(TooltipText(closed));

    // The same kind of tap on an unlocked booster reaches the button and switches it on.
    ASSERT_TRUE(Driver.Tap(std::string(BoosterRow) + "SuperStaff"));
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
    EXPECT_EQ(TooltipsUnder(std::string(BoosterRow) + "SuperStaff"), 0) << "an open booster has nothing to tell";
}

TEST_F(LevelFlowTooltipsTest, AnUnlimitedBoosterTellsItRunsInEveryLevel) {
    StartAt(OpenLevel);
    Boosters().AddUnlimitedTime(BoosterName::SuperStation, 30);
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    Driver.StepFrames(2);
    const std::string button = std::string(BoosterRow) + "SuperStation";
    ASSERT_TRUE(Driver.Tap(button)) << Driver.LastError();
    // Here the button itself is the opener, unlike the lock of a closed booster.
    EXPECT_EQ(TooltipText(button), "Super Station in every level for a while");
    TouchElsewhere("StartLevelWindow");
    Driver.StepSeconds(0.5);
    EXPECT_FALSE(TooltipText(button));
    // Checked before the tap as well, so that the 0 after it is not due to a tooltip that has just
    // been closed.
    EXPECT_EQ(TooltipsUnder(std::string(BoosterRow) + "SuperStaff"), 0);
    ASSERT_TRUE(Driver.Tap(std::string(BoosterRow) + "SuperStaff"));
    EXPECT_EQ(TooltipsUnder(std::string(BoosterRow) + "SuperStaff"), 0) << "a booster without a period has nothing to tell";
}

TEST_F(LevelFlowTooltipsTest, OnlyAMissedResultTellsWhatWasMissed) {
    StartAt(OpenLevel);
    // Both controllers exist before the window opens and last to the end of the test, because the
    // window takes its results from them.
    Quarvel::Game::LevelScoreController score;
    Quarvel::Game::OrdersController orders;
    // 120 of 145 coins misses the goal, while 8 of 8 clients meets it exactly. Likes are left
    // untouched and so fall short of 3.
    score.SetScore(120);
    orders.ServedClients = 8;
    ASSERT_TRUE(OpenWindow<RetryLevelWindow>([](RetryLevelWindow& w) { w.Show(LevelController::Instance()->GetActiveLevelInfo()); }));
    struct Case {
        const char* objective;
        const char* text; // none: met, nothing to tap
    };
    const Case cases[] = {{"SCORE", "Too few coins earned"},
                          {"LIKES", "Too few likes collected"},
                          {"NO_TRASH", "The rule of this level: throw no food away"},
                          {"CLIENTS", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objective);
        const std::string mark = std::string("UICanvas/RetryLevelWindow/Panel/Results/") + c.objective + "/Hint";
        if (!c.text) {
            // A goal that was met shows no hint mark, so there is nothing at that path for the tap
            // to hit.
            EXPECT_FALSE(Driver.Tap(mark));
            EXPECT_FALSE(TooltipText(mark));
            continue;
        }
        ASSERT_TRUE(Driver.Tap(mark)) << Driver.LastError();
        EXPECT_EQ(TooltipText(mark), c.text);
        TouchElsewhere("RetryLevelWindow");
        Driver.StepSeconds(0.5);
        EXPECT_FALSE(TooltipText(mark));
    }
    EXPECT_TRUE(Shown<RetryLevelWindow>());
}

TEST_F(LevelFlowTooltipsTest, EveryTooltipTermOfTheWindowsIsInEnglishAndGerman) {
    // The lint reads the terms of labels; these are the terms of openers.
    std::vector<std::string> terms{"Boosters/Closed", "Boosters/Locked"};
    // These keys are put together from the booster's name and do not stand in the blueprints, so
    // they are listed by hand. A new booster with such a tooltip has to be added here.
    for (const char* booster : {"SuperStaff", "DoubleIncome", "SuperStation"}) terms.push_back(std::string("Autoboosters/Tooltip/Auto") + booster);
    for (const char* window : {"StartLevelWindow", "RetryLevelWindow"}) {
        const auto text = Engine::Resources::LoadText(std::string("UserInterface/Blueprints/WindowsBlueprints/") + window);
        ASSERT_TRUE(text) << window;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(text->c_str())) << window;
        int named = 0;
        // Takes the summoners that name a term in the blueprint; those without the attribute get
        // theirs from code.
        for (const auto& found : document.select_nodes("//TooltipSummoner[@localeKey]")) {
            terms.push_back(found.node().attribute("localeKey").value());
            ++named;
        }
        // Guards the search itself. If the element or attribute were renamed, the query would find
        // nothing and the test would pass without looking at the blueprints' terms.
        EXPECT_EQ(named, 7) << window << ": one tooltip per goal row";
    }
    for (const char* language : {"Localization/English", "Localization/German"}) {
        const auto table = Engine::Resources::LoadJson(language);
        ASSERT_TRUE(table && table->contains("terms")) << language;
        // With the counts above, 2 + 3 + 7 + 7 = 19 entries are looked up in each language. EXPECT
        // lets the loop go on, so one run names every missing term.
        for (const auto& term : terms) EXPECT_TRUE(table->at("terms").contains(term)) << language << " lacks " << term;
    }
}

} // namespace
} // namespace QuarvelTest
