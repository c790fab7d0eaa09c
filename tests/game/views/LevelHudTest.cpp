/*
 * Checks the level's heads-up display by firing level events and reading back texts, bar fills and
 * active flags. The main fixture builds a canvas with a goals holder and two goal widgets; a level
 * start decides which widgets show, and score events then travel through the score controller to
 * the score widget. The supply gauge's arithmetic is tested apart from any scene, as a table of
 * numbers. The flying icon test uses a canvas of its own and lets the clock run until the icon has
 * destroyed itself.
 */
#include "game/LevelFakes.h"
#include "game/views/GoalWidgetFixture.h"

#include "core/config/defs/LevelsDefs.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "game/level/LevelScoreController.h"
#include "game/views/AmountProgressView.h"
#include "game/views/FlyingIcon.h"
#include "game/views/LevelCallsCount.h"
#include "game/views/LevelGoalWidgets.h"
#include "game/views/LevelGoalsHolder.h"
#include "game/views/StationFoodViews.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::Defs::ObjectiveType;
using EventManager = Ostrel::Events::EventManager;
namespace Events = Quarvel::Events;

class LevelHudTest : public LevelTestWorld {
protected:
    // The holder must exist before the first Widget call, which registers in its goalsDict. Its
    // object stays inactive until both widgets are registered, so activation finds a full
    // dictionary.
    void SetUp() override {
        LevelTestWorld::SetUp();
        score = std::make_unique<Game::LevelScoreController>(Game::LevelScoreController::Multipliers{{ObjectiveType::SCORE, 1}});
        auto canvas = Engine::GameObject::Create("Hud");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto holderObject = Engine::GameObject::Create("Goals", canvas.get());
        holderObject->SetActive(false);
        holder = holderObject->AddComponent<Game::LevelGoalsHolder>();
        scoreWidget = Widget<Game::LevelScoreWidget>(*holderObject, ObjectiveType::SCORE);
        likesWidget = Widget<Game::LevelLikesWidget>(*holderObject, ObjectiveType::LIKES);
        holderObject->SetActive(true);
    }
    void TearDown() override {
        // This is the controller's own Reset, not the pointer's: the object lives on until the
        // fixture is destroyed, and it is reset while the test world still stands.
        score->Reset();
        LevelTestWorld::TearDown();
    }
    template <typename T>
    std::shared_ptr<T> Widget(Engine::GameObject& parent, ObjectiveType type) {
        return AddGoalWidget<T>(*holder, parent, type);
    }
    // A goal of zero means that the level does not have it: StartLevel(100, 0) shows the score
    // widget and leaves the likes widget hidden.
    void StartLevel(int scoreGoal, int likesGoal) {
        Quarvel::Configs::GoalConfigData goals;
        goals.GoldScore = scoreGoal;
        goals.LikesCount = likesGoal;
        level.Goals = Defs::GoalInfo(goals);
        EventManager::Fire(Events::Level_WillStart(&level));
    }

    // The start event carries this object's address, so it is a member and outlives the call that
    // fires the event.
    Defs::LevelInfo level;
    std::unique_ptr<Game::LevelScoreController> score;
    std::shared_ptr<Game::LevelGoalsHolder> holder;
    std::shared_ptr<Game::LevelScoreWidget> scoreWidget;
    std::shared_ptr<Game::LevelLikesWidget> likesWidget;
};

TEST_F(LevelHudTest, OnlyTheLevelsGoalsShowAndCount) {
    EXPECT_FALSE(scoreWidget->IsActive());
    StartLevel(100, 0);
    EXPECT_TRUE(scoreWidget->IsActive());
    EXPECT_FALSE(likesWidget->IsActive());
    EXPECT_EQ(scoreWidget->balanceText->GetText(), "0/100");
    EventManager::Fire(Events::LevelScoreChange(40));
    EXPECT_EQ(scoreWidget->balanceText->GetText(), "40/100");
    // 40 of 100 gives a fill of 0.4.
    EXPECT_FLOAT_EQ(scoreWidget->progress->LastValue(), 0.4F);
    // A like on the map flies nothing without its widget.
    holder->StartFlyIcon(ObjectiveType::LIKES, {10, 10}, 1);
    // The search covers the whole goals object that holds both widgets, so an icon started under
    // either of them would be found.
    EXPECT_EQ(likesWidget->GetGameObject()->Parent()->GetComponentsInChildren<Game::FlyingIcon>().size(), 0U);
    // LIKES has a registered but hidden widget and is quietly ignored, while EMOJI was never
    // registered and throws. FAIL ends the test if nothing is thrown.
    try {
        holder->StartFlyIcon(ObjectiveType::EMOJI, {10, 10}, 1);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cant find level goal windget by objective type EMOJI");
    }
}

TEST_F(LevelHudTest, AGoalOfZeroShowsItsCountWithoutFilling) {
    StartLevel(0, 0);
    // The zero goal has left the widget hidden, so it is switched on by hand to reach RefreshView.
    // 7 of 0 must not be divided: the count is shown, the bar stays at 0 and no animation starts.
    scoreWidget->SetActive(true);
    scoreWidget->RefreshView(7);
    EXPECT_EQ(scoreWidget->balanceText->GetText(), "7/0");
    EXPECT_FLOAT_EQ(scoreWidget->progress->LastValue(), 0.0F);
    EXPECT_FALSE(scoreWidget->progress->IsAnimating());
}

TEST_F(LevelHudTest, TwoChangesWithinTheAnimationJumpToTheFirstAndAnimateToTheSecond) {
    StartLevel(100, 0);
    EventManager::Fire(Events::LevelScoreChange(30));
    // Three frames are too few for the bar to reach 0.3 by itself. The second change finishes the
    // first at once, so the bar reads exactly 0.3 and then animates from there to 0.6.
    Frames(3);
    EventManager::Fire(Events::LevelScoreChange(60));
    EXPECT_FLOAT_EQ(scoreWidget->progress->bar->FillAmount(), 0.3F);
    App().RunSeconds(2.0);
    EXPECT_FLOAT_EQ(scoreWidget->progress->bar->FillAmount(), 0.6F);
    EventManager::Fire(Events::LevelScoreChange(250)); // past the goal: full, not over
    App().RunSeconds(2.0);
    EXPECT_FLOAT_EQ(scoreWidget->progress->bar->FillAmount(), 1.0F);
}

TEST_F(LevelHudTest, TheCallsLeftCountStartsEmptyAndFollowsTheOrders) {
    auto object = Engine::GameObject::Create("Calls");
    object->SetActive(false);
    auto calls = object->AddComponent<Game::LevelCallsCount>();
    calls->countText = object->AddComponent<Engine::UI::Text>();
    // The placeholder proves that activation clears the text; without it an untouched label would
    // pass as well.
    calls->countText->SetText("x");
    object->SetActive(true);
    EXPECT_EQ(calls->countText->GetText(), "");
    EventManager::Fire(Events::CallsLeftCountChange(12));
    EXPECT_EQ(calls->countText->GetText(), "12");
}

// Segments of a supply gauge for the semis left of a full load.
struct SegmentsCase {
    int semis, load, segments, shown;
};

class SupplyGaugeTest : public ::testing::TestWithParam<SegmentsCase> {};

// A part of a segment counts as a whole one: 1 of 3 semis on 4 segments is 1.33 and shows 2, and 2
// of 3 is 2.67 and shows 3. Five semis of a load of 3 stop at 4 segments. A negative count, a load
// of zero or a gauge without segments shows 0.
TEST_P(SupplyGaugeTest, Segments) {
    EXPECT_EQ(Game::StationServiceIcon::ShownSegments(GetParam().semis, GetParam().load, GetParam().segments), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Gauges, SupplyGaugeTest,
                         ::testing::Values(SegmentsCase{2, 3, 4, 3}, SegmentsCase{3, 3, 4, 4}, SegmentsCase{0, 3, 4, 0}, SegmentsCase{1, 3, 4, 2},
                                           SegmentsCase{5, 3, 4, 4}, SegmentsCase{2, 0, 4, 0}, SegmentsCase{-1, 3, 4, 0}, SegmentsCase{2, 3, 0, 0}));

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

TEST_F(LevelHudTest, TimingsVaryWithinTheirDispersionAndAnIconFliesAndGoes) {
    auto parent = Engine::GameObject::Create("Icons");
    parent->AddComponent<Engine::UI::Canvas>();
    auto icon = Game::FlyingIcon::Create(*parent);
    icon->_pauseBeforeAppear = 1.0F;
    icon->RandomiseTimings(0.5F, 0.0F, 0.0F, 0.2F, 0.0F, 0.0F);
    EXPECT_GE(icon->_pauseBeforeAppear, 0.5F);
    EXPECT_LE(icon->_pauseBeforeAppear, 1.5F);
    EXPECT_FLOAT_EQ(icon->_appearDuration, 0.5F);
    EXPECT_GE(icon->_flyDuration, 0.8F);
    EXPECT_LE(icon->_flyDuration, 1.2F);
    bool arrived = false;
    icon->StartFly({{0, 0, 0}, {10, 10, 0}, {30, 5, 0}, {50, 50, 0}}, [&arrived] { arrived = true; });
    // The pause may be drawn as long as 1.5 seconds, so after one second the icon may still be
    // waiting. IsFlying therefore has to be true from StartFly on, not just while the icon moves.
    App().RunSeconds(1.0);
    EXPECT_TRUE(icon->IsFlying());
    App().RunSeconds(4.0);
    EXPECT_TRUE(arrived);
    Frames(2);
    EXPECT_TRUE(icon->IsDestroyed());
}

} // namespace
} // namespace QuarvelTest
