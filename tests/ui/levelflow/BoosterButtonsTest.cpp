/*
 * Tests the booster counter and the buttons that carry it at three depths: a counter built by hand
 * and set directly, the start-level window's buttons tapped through the driver, and an in-level
 * button assembled in code and fed level events. The window and stage tests compare the boosters
 * controller with what is on screen, so a state change and its display are checked together. In
 * both of these the level is chosen with StartAt before a window opens or a button is built. The
 * in-level button also needs Play before a click can spend anything, because that sets the playing
 * flag and fires the level's start event.
 */
#include "ui/levelflow/LevelFlowWorld.h"

#include "core/PauseController.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "game/clients/CustomerOrderController.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/BoosterButton.h"
#include "ui/widgets/BoosterCounter.h"
#include "ui/widgets/StageBoosterButton.h"
#include "ui/widgets/StageUI.h"
#include "ui/windows/additional/AdditionalWindow.h"
#include "ui/windows/levelflow/StartLevelWindow.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::UI::AdditionalWindow;
using Quarvel::UI::BoosterCounter;
using State = BoosterCounter::CounterState;

// A counter with its four parts, as the blueprints build it.
struct CounterFixture {
    std::shared_ptr<Engine::GameObject> root = Engine::GameObject::Create("Counter");
    // Has to stay below root: members are initialised in declaration order, and this one already
    // calls root.
    std::shared_ptr<BoosterCounter> counter = root->AddComponent<BoosterCounter>();
    std::shared_ptr<Engine::UI::Text> text;
    CounterFixture() {
        counter->counterText = Engine::GameObject::Create("Count", root.get());
        // The text component is kept apart from the part that holds it, so a test can read the
        // text also while the count is hidden.
        text = counter->counterText->AddComponent<Engine::UI::Text>();
        counter->plus = Engine::GameObject::Create("Plus", root.get());
        counter->check = Engine::GameObject::Create("Check", root.get());
        counter->infinitive = Engine::GameObject::Create("Infinity", root.get());
    }
    // Joins the names of the active parts with spaces, in the fixed order of the list. Two parts
    // active at once give "Count Check", for instance, which equals no expected name, so a
    // comparison with one name also proves that the others are off.
    std::string Shown() const {
        std::string parts;
        for (const auto& part : {counter->counterText, counter->plus, counter->check, counter->infinitive}) {
            if (part->ActiveSelf()) parts += (parts.empty() ? "" : " ") + part->Name();
        }
        return parts;
    }
};

class BoosterCounterTest : public TestWorld {};

TEST_F(BoosterCounterTest, SetShowsOnePartForEachValueAndState) {
    struct Case {
        int value;
        State state;
        const char* shown;
        const char* text;
    };
    // The state decides first: Active gives the check and Infinitive the infinity sign whatever
    // the value. In Idle the value decides: 0 gives the plus, 99 is still written out, and 100 is
    // the first to become "99+". The text is set also when its part is hidden, hence "0" beside
    // Plus and "7" beside Infinity.
    const Case cases[] = {
        {3, State::Idle, "Count", "3"},   {150, State::Idle, "Count", "99+"},      {100, State::Idle, "Count", "99+"},
        {99, State::Idle, "Count", "99"}, {0, State::Idle, "Plus", "0"},           {0, State::Active, "Check", "0"},
        {4, State::Active, "Check", "4"}, {0, State::Infinitive, "Infinity", "0"}, {7, State::Infinitive, "Infinity", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + Quarvel::Core::Utils::EnumTraits<State>::ToString(c.state));
        // A fresh counter for each case, so that no part left on or off by the case before can
        // influence the result.
        CounterFixture fixture;
        fixture.counter->Set(c.value, c.state);
        EXPECT_EQ(fixture.Shown(), c.shown);
        EXPECT_EQ(fixture.text->GetText(), c.text);
    }
}

TEST_F(BoosterCounterTest, WideScreensMoveTheSidePartsInwards) {
    struct Case {
        float width, height, reference, shift;
    };
    // The numbers fit a shift measured from the proportions 2960:1440. At reference 1440 a
    // 2400x1080 screen is 2400 / 1080 * 1440 = 3200 units wide, half of it is 1600, and half of
    // 2960 is 1480, which leaves 120. At reference 1080 a 3000x1000 screen has a half width of
    // 1620 against 1110. Narrower and upright screens get 0, not a negative shift.
    const Case cases[] = {{2400, 1080, 1440, 120.0f},
                          {2960, 1440, 1440, 0.0f},
                          {1920, 1080, 1440, 0.0f},
                          {1080, 1920, 1440, 0.0f},
                          {3000, 1000, 1080, 1620.0f - 1110.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(Quarvel::UI::StageUI::SideShift(c.width, c.height, c.reference), c.shift, 0.5f);
    }
}

// The start-level window's boosters over the real boosters controller.
class BoosterButtonTest : public LevelFlowWorld {
protected:
    // The level is set first because the window shows the boosters as that level has them, locked
    // or open. The result is empty if the window does not open, so callers wrap it in ASSERT_TRUE.
    std::shared_ptr<Quarvel::UI::StartLevelWindow> OpenStart(int level) {
        StartAt(level);
        return OpenWindow<Quarvel::UI::StartLevelWindow>();
    }
    static std::string Path(const std::string& booster) { return "UICanvas/StartLevelWindow/Panel/Boosters/" + booster; }
    bool Tap(const std::string& booster) { return Driver.Tap(Path(booster)); }
    // The window's counterpart of CounterFixture::Shown: it asks the driver for visibility by path
    // instead of reading the parts' own active flags.
    std::string CounterParts(const std::string& booster) {
        std::string parts;
        for (const char* part : {"Count", "Plus", "Check", "Infinity"}) {
            // The name is turned into a std::string first, since two plain character pointers
            // cannot be added.
            if (Driver.IsVisible(Path(booster) + "/Counter/" + part)) parts += (parts.empty() ? "" : " ") + std::string(part);
        }
        return parts;
    }
};

TEST_F(BoosterButtonTest, ATapSwitchesTheBoosterOnAndASecondOffAgain) {
    ASSERT_TRUE(OpenStart(OpenLevel));
    EXPECT_EQ(CounterParts("SuperStaff"), "Count");
    ASSERT_TRUE(Tap("SuperStaff")) << Driver.LastError();
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
    EXPECT_EQ(CounterParts("SuperStaff"), "Check");
    EXPECT_TRUE(Driver.IsVisible(Path("SuperStaff") + "/BackOn"));
    ASSERT_TRUE(Tap("SuperStaff"));
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
    EXPECT_EQ(CounterParts("SuperStaff"), "Count");
    EXPECT_FALSE(Driver.IsVisible(Path("SuperStaff") + "/BackOn"));
    // With boosters in stock the tap toggles and nothing more; the buy-more window belongs to the
    // empty case.
    EXPECT_FALSE(Shown<AdditionalWindow>());
}

TEST_F(BoosterButtonTest, WithoutABoosterLeftTheTapOpensTheBuyMoreWindowOnIt) {
    ASSERT_TRUE(OpenStart(OpenLevel));
    // A large negative amount empties the stock, so the test need not know how many boosters it
    // starts with.
    Boosters().AddBooster(BoosterName::DoubleIncome, -100, "test", "");
    // The window is already open, so it gets a frame to show the new count before the counter is
    // read.
    Driver.StepFrames(1);
    EXPECT_EQ(CounterParts("DoubleIncome"), "Plus");
    ASSERT_TRUE(Tap("DoubleIncome"));
    ASSERT_TRUE(StepUntil([] { return Shown<AdditionalWindow>() != nullptr; }));
    // Stops the test here if the window came up without a booster, because the next line
    // dereferences it.
    ASSERT_TRUE(Shown<AdditionalWindow>()->Booster());
    EXPECT_EQ(Shown<AdditionalWindow>()->Booster()->Name, BoosterName::DoubleIncome);
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::DoubleIncome));
}

TEST_F(BoosterButtonTest, AnUnlimitedBoosterCannotBeToggledAndShowsItsTimeLeft) {
    StartAt(OpenLevel);
    // Granted between StartAt and the opening of the window, which is why OpenStart is not used
    // here: the window has to find the period already running. The 30 comes back as the minutes on
    // the timer's label below.
    Boosters().AddUnlimitedTime(BoosterName::SuperStation, 30);
    ASSERT_TRUE(OpenWindow<Quarvel::UI::StartLevelWindow>());
    Driver.StepFrames(2);
    EXPECT_EQ(CounterParts("SuperStation"), "Infinity");
    const auto station = Driver.Find(Path("SuperStation"))->GetComponent<Quarvel::UI::BoosterButton>();
    EXPECT_TRUE(station->autoboosterTooltip->Enabled());
    EXPECT_EQ(station->autoboosterTooltip->localeKey, "Autoboosters/Tooltip/AutoSuperStation");
    // State is the test world's member here; inside the class it hides the CounterState alias
    // declared at the top.
    State->Update(); // the boosters announce the time left of their periods
    EXPECT_EQ(Driver.LabelText(Path("SuperStation") + "/BuffTimer/Minutes"), "30");
    EXPECT_TRUE(Driver.IsVisible(Path("SuperStation") + "/BuffTimer/Minutes"));
    EXPECT_FALSE(Driver.IsVisible(Path("SuperStaff") + "/BuffTimer/Minutes"));
    // The state is recorded, not assumed: the test demands that the tap changes nothing, whichever
    // value an unlimited booster has.
    const bool wasActive = Boosters().IsBoosterActive(BoosterName::SuperStation);
    ASSERT_TRUE(Tap("SuperStation"));
    EXPECT_EQ(Boosters().IsBoosterActive(BoosterName::SuperStation), wasActive);
    EXPECT_EQ(CounterParts("SuperStation"), "Infinity");
}

TEST_F(BoosterButtonTest, ALockedBoosterShowsWhereItOpensAndIgnoresTaps) {
    // Index 7 lies between the two opening indexes, so one window shows an open booster and a
    // locked one side by side.
    ASSERT_TRUE(OpenStart(7)); // Super Staff opens at index 6, Double Income at 14
    EXPECT_TRUE(Driver.IsVisible(Path("DoubleIncome") + "/Closed"));
    EXPECT_FALSE(Driver.IsVisible(Path("DoubleIncome") + "/Open/Name"));
    EXPECT_TRUE(Driver.IsVisible(Path("SuperStaff") + "/Open/Name"));
    EXPECT_EQ(Driver.LabelText(Path("DoubleIncome") + "/Closed/Label"), "Locked");
    const auto income = Driver.Find(Path("DoubleIncome"))->GetComponent<Quarvel::UI::BoosterButton>();
    EXPECT_TRUE(income->closeTooltip->Enabled());
    EXPECT_EQ(income->closeTooltip->localeKey, "Boosters/Closed");
    ASSERT_TRUE(income->closeTooltip->localeParams);
    // Levels are counted from 0 in the code and from 1 for the player, so index 14 is told as
    // level 15.
    EXPECT_EQ(income->closeTooltip->localeParams->GetParameterValue("LEVEL"), "15");
    const auto staff = Driver.Find(Path("SuperStaff"))->GetComponent<Quarvel::UI::BoosterButton>();
    EXPECT_FALSE(staff->closeTooltip->Enabled());
    EXPECT_FALSE(staff->autoboosterTooltip->Enabled());
    EXPECT_FALSE(Driver.IsVisible(Path("SuperStaff") + "/Closed"));
    // The tap's own result does not matter here. What counts is that after a few frames, time
    // enough for a window to appear, the booster is still off and no buy-more window is up.
    Tap("DoubleIncome");
    Driver.StepFrames(5);
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::DoubleIncome));
    EXPECT_FALSE(Shown<AdditionalWindow>());
}

// An in-level booster button built by hand, as the level canvas holds it.
class StageBoosterButtonTest : public LevelFlowWorld {
protected:
    // Assembles the button while its object is inactive and switches it on at the end, so that
    // code run on activation finds the booster, the icons and the button already set. A second
    // call replaces Button and Stage, and the test then speaks to the newer button.
    void Build(BoosterName booster) {
        auto object = Engine::GameObject::Create("Stage");
        object->SetActive(false);
        object->AddComponent<Engine::UI::Image>();
        Button = object->AddComponent<Engine::UI::Button>();
        Stage = object->AddComponent<Quarvel::UI::StageBoosterButton>();
        Stage->booster = booster;
        // Pairs of booster and sprite, split by semicolons. DoubleIncome is left out on purpose:
        // the test of the missing icon depends on that.
        Stage->boosterIcons = Quarvel::UI::StageBoosterButton::ParseIcons("Sale=UI/Coin;Drone=UI/ButtonBlue;SuperStaff=UI/Heart");
        Stage->button = Button;
        auto icon = Engine::GameObject::Create("Icon", object.get());
        Stage->icon = icon->AddComponent<Engine::UI::Image>();
        object->SetActive(true);
    }
    // Sets the flag before firing the event, so that listeners already find a level being played.
    // Call it after StartAt, which provides the level info the event points to, and after Build,
    // since the button looks up its icon in answer to this event.
    void Play() {
        Level().SetIsPlayingLevel(true);
        Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_WillStart{&Level().GetActiveLevelInfo()});
    }
    std::shared_ptr<Engine::UI::Button> Button;
    std::shared_ptr<Quarvel::UI::StageBoosterButton> Stage;
};

TEST_F(StageBoosterButtonTest, ASpentBoosterRestsForItsCooldownOfScaledTime) {
    StartAt(OpenLevel);
    Build(BoosterName::SuperStaff);
    Play();
    EXPECT_EQ(Stage->icon->Sprite(), "UI/Heart");
    const int before = Boosters().GetBoosterCount(BoosterName::SuperStaff);
    Button->Press();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::SuperStaff), before - 1);
    EXPECT_FALSE(Button->IsInteractable());
    // Pressed again at once, with the button still resting, so the count has to stay one below the
    // start and not fall to two below.
    Button->Press();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::SuperStaff), before - 1) << "a second tap in the cooldown is ignored";
    // The test itself is the key of the pause; UnpauseBy has to be given the same pointer to
    // release it.
    Quarvel::Core::PauseController::Instance()->PauseBy(this);
    // Longer than the whole cooldown, which ends within 2.6 running seconds below. A cooldown on
    // real time would be over by now.
    Driver.StepSeconds(5.0);
    EXPECT_FALSE(Button->IsInteractable()) << "the cooldown stands still while the game is paused";
    Quarvel::Core::PauseController::Instance()->UnpauseBy(this);
    Driver.StepSeconds(2.6);
    EXPECT_TRUE(Button->IsInteractable());
}

// Removes the obstacles one after another: no play, then no timers, then timers with no client
// waiting. The count is compared with the same starting value after each click, so a spend at any
// step would show. Click is called on the component directly, without passing through the button.
TEST_F(StageBoosterButtonTest, TapsOutsidePlayOrWithoutAClientTimerSpendNothing) {
    StartAt(OpenLevel);
    Build(BoosterName::Sale);
    const int before = Boosters().GetBoosterCount(BoosterName::Sale);
    Stage->Click();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), before) << "not playing";
    Play();
    Stage->Click();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), before) << "no level timers";
    // From here to the end of the test a timers' controller exists, but no client timer was
    // started in it, so the click gets one step further and is still refused.
    Quarvel::Game::CustomerOrderController timers;
    Stage->Click();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::Sale), before) << "no client timer runs";
    // A refused click starts no cooldown, so the player can try again as soon as a client is
    // waiting.
    EXPECT_TRUE(Button->IsInteractable());
    Driver.StepFrames(3);
    EXPECT_FALSE(Shown<AdditionalWindow>());
}

TEST_F(StageBoosterButtonTest, TheDroneIsPrespentAndWaitsWhileItIsApplied) {
    StartAt(OpenLevel);
    Build(BoosterName::Drone);
    Play();
    bool applying = true;
    // The lambda reads applying by reference, so the test can change the answer between clicks
    // without setting the hook again.
    Quarvel::UI::LevelFlowHooks::SetDroneApplying([&applying] { return applying; });
    std::vector<std::string> spends;
    Ostrel::Events::EventManager::Subscribe<Quarvel::Events::Booster_PreSpend>(
        nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::Booster_PreSpend>::FromCallable(
                     [&spends](const Quarvel::Events::Booster_PreSpend&) { spends.push_back("prespend"); }));
    Ostrel::Events::EventManager::Subscribe<Quarvel::Events::Booster_Spent>(
        nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::Booster_Spent>::FromCallable(
                     [&spends](const Quarvel::Events::Booster_Spent&) { spends.push_back("spent"); }));
    Stage->Click();
    EXPECT_TRUE(spends.empty());
    applying = false;
    Stage->Click();
    // One entry from two clicks: the first was refused while a drone was being applied. No "spent"
    // follows "prespend", because the drone's spend is finished later by a separate event.
    EXPECT_EQ(spends, (std::vector<std::string>{"prespend"}));
    EXPECT_FALSE(Stage->icon->GetGameObject()->ActiveSelf()) << "the icon waits for the drone's flight";
    // Stands in for the end of the flight; this event brings the icon back.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Booster_PostSpend(BoosterName::Drone));
    EXPECT_TRUE(Stage->icon->GetGameObject()->ActiveSelf());
    // The hook outlives the test unless it is cleared, and its lambda refers to a local variable.
    // The checks above are EXPECTs, which do not leave the test, so this line is reached also when
    // one fails.
    Quarvel::UI::LevelFlowHooks::SetDroneApplying(nullptr);
}

TEST_F(StageBoosterButtonTest, ARefusedSpendOpensTheBuyMoreWindowAndALockedBoosterHides) {
    StartAt(OpenLevel);
    Build(BoosterName::SuperStaff);
    Play();
    Boosters().AddBooster(BoosterName::SuperStaff, -100, "test", "");
    Stage->Click();
    ASSERT_TRUE(StepUntil([] { return Shown<AdditionalWindow>() != nullptr; }));
    EXPECT_EQ(Shown<AdditionalWindow>()->Booster()->Name, BoosterName::SuperStaff);
    // The refusal costs no cooldown: after buying more the player can press at once.
    EXPECT_TRUE(Button->IsInteractable());

    // The second half uses an early level in which the drone is still locked; the button switches
    // its whole object off once the level starts.
    StartAt(3);
    Build(BoosterName::Drone);
    Play();
    EXPECT_FALSE(Stage->GetGameObject()->ActiveSelf());
}

TEST_F(StageBoosterButtonTest, ABoosterWithoutAnIconKeepsItsOwnAndSaysSo) {
    StartAt(OpenLevel);
    Build(BoosterName::DoubleIncome);
    // Gives the image a sprite that is not in the icon list, so that keeping it can be told from
    // replacing it.
    Stage->icon->SetSprite("UI/Panel");
    // Has to exist before Play, because the missing icon is reported while the start event is
    // handled.
    Engine::ScopedLogCapture log;
    Play();
    EXPECT_EQ(Stage->icon->Sprite(), "UI/Panel");
    bool logged = false;
    for (const auto& entry : log->Entries()) logged |= entry.Message.find("StageBoosterButton DoubleIncome: icon not found") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace QuarvelTest
