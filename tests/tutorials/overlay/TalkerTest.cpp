/*
 * Checks the talker's bubble, from its anchor table up to the step handlers that drive it. Setup
 * fixes the text, portrait, anchor and direction, and Show and Hide then animate the same talker,
 * which the fixture takes from the shared overlay screen. The tests move time by stepping the
 * driver, and use a duration of 0 where a result is wanted at once. Handler tests replace
 * functions behind OverlaySeams, and these have to be in place before the step event that reads
 * them.
 */
#include "OverlayTestSupport.h"

#include "engine/Time.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "tutorials/overlay/OverlaySeams.h"
#include "tutorials/overlay/Talker.h"
#include "tutorials/overlay/TalkerHandlers.h"

using namespace Quarvel::Tutorials;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class TalkerTest : public OverlayTest::OverlayWorld {
protected:
    Talker& T() { return *Screen->talker; }
    std::shared_ptr<Engine::UI::RectTransform> Own() { return Engine::UI::RectTransform::Of(*T().GetGameObject()); }
    Vector3 MarkScale() { return T().tapToContinue->LocalScale(); }
    Vector3 BubbleScale() { return T().barkBubble->LocalScale(); }
    Vector3 TextScale() { return Engine::UI::RectTransform::Of(*T().speech->GetGameObject())->LocalScale(); }
};

// A flipped talker is mirrored about its pivot, so a side anchor needs the opposite one: the pivot
// x becomes 1 - x. TopLeft goes from (0, 1) to (1, 1) and the mirrored bubble still extends into
// the screen, while an x of 0.5 maps to itself. The anchor point does not move.
TEST(TalkerAnchors, EveryAnchorHasItsPointAndAFlippedSideAnchorTheOppositePivot) {
    using A = Talker::Anchor;
    struct Row {
        A Anchor;
        Vector2 Point, Pivot, Flipped;
    };
    const Row rows[] = {
        {A::TopLeft, {0, 1}, {0, 1}, {1, 1}},
        {A::Top, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
        {A::TopRight, {1, 1}, {1, 1}, {0, 1}},
        {A::Left, {0, 0.5f}, {0, 0.5f}, {1, 0.5f}},
        {A::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {A::Right, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}},
        {A::BottomLeft, {0, 0}, {0, 0}, {1, 0}},
        {A::Bottom, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
        {A::BottomRight, {1, 0}, {1, 0}, {0, 0}},
    };
    for (const auto& row : rows) {
        Vector2 point, pivot;
        ASSERT_TRUE(Talker::AnchorPoints(row.Anchor, false, point, pivot));
        EXPECT_EQ(point, row.Point);
        EXPECT_EQ(pivot, row.Pivot);
        ASSERT_TRUE(Talker::AnchorPoints(row.Anchor, true, point, pivot));
        EXPECT_EQ(point, row.Point);
        EXPECT_EQ(pivot, row.Flipped);
    }
    Vector2 point{7, 7}, pivot{7, 7};
    // 12 is no anchor. The call returns false and must leave point as it was, which the odd start
    // value 7 makes visible.
    EXPECT_FALSE(Talker::AnchorPoints(static_cast<A>(12), false, point, pivot));
    EXPECT_EQ(point, (Vector2{7, 7}));
}

TEST_F(TalkerTest, ALeftFacingBubbleIsMirroredWhileItsTextAndMarkReadNormally) {
    T().Setup("Tutorials/TapToContinue", Talker::Portrait::Dezor, Talker::Anchor::TopLeft, {40, -60}, Talker::Direction::Left, true);
    EXPECT_EQ(Own()->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(Own()->AnchorMax(), (Vector2{0, 1}));
    EXPECT_EQ(Own()->Pivot(), (Vector2{1, 1}));
    EXPECT_EQ(Own()->AnchoredPosition(), (Vector2{40, -60}));
    // The whole object carries the mirror, and the text and the mark carry it a second time. The
    // two cancel out, so the picture faces left and the words still read normally.
    EXPECT_EQ(Own()->LocalScale(), Talker::leftScale);
    EXPECT_EQ(TextScale(), Talker::leftScale);
    EXPECT_EQ(MarkScale(), Talker::leftScale);
    EXPECT_TRUE(T().tapToContinue->GetGameObject()->ActiveSelf());
    EXPECT_EQ(T().portrait->Sprite(), "Tutorials/Dezor");
    EXPECT_EQ(T().speech->GetText(), "Tap to continue");

    // Shown at once, the mark keeps its mirrored scale.
    T().Show(0, 0);
    EXPECT_TRUE(T().GetGameObject()->ActiveSelf());
    EXPECT_EQ(MarkScale(), Talker::leftScale);
    // The bubble's own scale belongs to the show animation and ends at 1; the mirror stays on the
    // object above it.
    EXPECT_EQ(BubbleScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(T().portrait->GetColor(), Engine::Color::White());

    // The same talker is set up again, so this also shows that pivot, scale, mark and portrait
    // from the mirrored setup do not linger.
    T().Setup("Tutorials/TapToContinue", Talker::Portrait::None, Talker::Anchor::Right, {}, Talker::Direction::Right, false);
    EXPECT_EQ(Own()->Pivot(), (Vector2{1, 0.5f}));
    EXPECT_EQ(Own()->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(T().tapToContinue->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(T().portrait->Enabled()) << "a character without a picture shows none";
}

TEST_F(TalkerTest, TheShowBringsTheMarkInDuringTheLastThirdAfterTheDelayAlsoWhilePaused) {
    // At time scale 0 anything on game time stands still, so the growth below shows that the
    // animation runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    T().Setup("Tutorials/TapToContinue", Talker::Portrait::Vuzi, Talker::Anchor::Bottom, {}, Talker::Direction::Right, true);
    // A delay of 0.5 s, then 0.3 s of growth up to 0.8 s. The mark's third is the last 0.1 s, from
    // 0.7 s. At 0.68 s the bubble is 0.18 s into its growth and the mark has not begun; at 0.88 s
    // both are done.
    T().Show(0.5f, 0.3f);
    EXPECT_EQ(BubbleScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(MarkScale(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(T().portrait->GetColor().a, 0.0f);
    Driver.StepSeconds(0.68);
    EXPECT_GT(BubbleScale().x, 0.5f) << "the bubble grows from 0.5 s";
    EXPECT_FLOAT_EQ(MarkScale().x, 0.0f) << "the mark waits until 0.7 s";
    Driver.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(MarkScale().x, 1.0f);
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f);
    EXPECT_FLOAT_EQ(T().portrait->GetColor().a, 1.0f);
}

TEST_F(TalkerTest, HidingAtOnceCutsARunningShowAndAHideOverTimeEndsInactive) {
    T().Show("Tutorials/TapToContinue", Talker::Portrait::Vuzi, Talker::Anchor::Center, {}, Talker::Direction::Right, true);
    Driver.StepFrames(2);
    T().Hide(0);
    EXPECT_FALSE(T().GetGameObject()->ActiveSelf());
    Driver.StepSeconds(0.3);
    EXPECT_FALSE(T().GetGameObject()->ActiveSelf()) << "the killed show does not bring it back";
    EXPECT_LT(BubbleScale().x, 1.0f);

    T().Show(0, 0);
    // Hiding runs the other way round: the mark shrinks in the first third, 0.1 s, and the object
    // is switched off at the end. So at 0.15 s it is still active, and at 0.35 s it is not.
    T().Hide(0.3f);
    Driver.StepSeconds(0.15);
    EXPECT_TRUE(T().GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(MarkScale().x, 0.0f) << "the mark is gone after a third";
    Driver.StepSeconds(0.2);
    EXPECT_FALSE(T().GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(BubbleScale().x, 0.0f);
}

TEST_F(TalkerTest, TheShowHandlerReportsTheStepAndHidesAfterItUnlessToldNotTo) {
    std::vector<Quarvel::Services::AnalyticsParams> sent;
    OverlaySeams::TutorialStarted() = [&](Quarvel::Services::AnalyticsParams& p) { sent.push_back(p); };
    OverlaySeams::CurrentAttempt() = [] { return 3; };
    auto object = Engine::GameObject::Create("Step");
    auto show = object->AddComponent<TutorShowTalker>();
    show->term = "Tutorials/TapToContinue";
    show->portrait = Talker::Portrait::Vuzi;
    // With durations of 0 the handler's effect is there when the call returns, with no frames to
    // step.
    show->appearDuration = 0;
    show->dissapearDuration = 0;
    show->BeforeStepStart();
    EXPECT_TRUE(T().GetGameObject()->ActiveSelf()) << "the scene's talker, found without authoring";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(sent[0]["tutor_step"]), "Tutorials/TapToContinue");
    EXPECT_EQ(std::get<std::string>(sent[0]["tutor_id"]), "") << "no tutorial is active";
    EXPECT_EQ(std::get<std::int64_t>(sent[0]["attempt"]), 3);

    OverlaySeams::CurrentTutorName() = [] { return std::string("FirstLevel"); };
    show->hideTalkerOnComplete = false;
    show->AfterStepComplete();
    EXPECT_TRUE(T().GetGameObject()->ActiveSelf());
    show->BeforeStepStart();
    EXPECT_EQ(std::get<std::string>(sent[1]["tutor_id"]), "FirstLevel");

    auto hide = object->AddComponent<TutorHideTalker>();
    hide->dissapearDuration = 0;
    hide->AfterStepComplete();
    EXPECT_FALSE(T().GetGameObject()->ActiveSelf());
}

TEST_F(TalkerTest, TheTextTakesTheParametersOfTheTalkersObject) {
    auto params = T().GetGameObject()->AddComponent<Engine::LocalizationParamsManager>();
    params->SetParameterValue("VALUE", "3", false);
    T().Setup("Tutorials/TapToContinue", Talker::Portrait::Vuzi, Talker::Anchor::Bottom, {}, Talker::Direction::Right, true);
    const auto parameters = Driver.LabelParameters("TutorialCanvas/TutorialScreen/Talker/Bubble/Speech");
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0], (std::pair<std::string, std::string>{"VALUE", "3"}));
}

} // namespace

#include "game/LevelFakes.h"
#include "game/level/LevelScoreController.h"

namespace {

TEST_F(TalkerTest, WhatIsLeftOfAGoalFillsTheParameterBeforeTheTalkerShowsIt) {
    auto orders = std::make_shared<QuarvelTest::FakeOrdersBook>();
    orders->Likes = 2;
    Quarvel::Game::LevelServices::Current().Orders = orders;
    Quarvel::Game::LevelScoreController score({{Quarvel::Core::Defs::ObjectiveType::LIKES, 1}});
    Quarvel::Configs::GoalConfigData data;
    data.LikesCount = 5;
    OverlaySeams::ActiveLevelGoals() = [data] { return std::optional<Quarvel::Core::Defs::GoalInfo>(Quarvel::Core::Defs::GoalInfo(data)); };

    auto object = Engine::GameObject::Create("Step");
    auto param = object->AddComponent<TutorSetTalkerParamObjective>();
    param->objective = Quarvel::Core::Defs::ObjectiveType::LIKES;
    param->BeforeStepStart();
    auto params = T().GetGameObject()->GetComponent<Engine::LocalizationParamsManager>();
    ASSERT_NE(params, nullptr);
    // The goal of 5 likes less the 2 already counted leaves 3, stored as text. The handler added
    // the parameter component itself, since nothing in this test did.
    EXPECT_EQ(params->GetParameterValue("VALUE"), "3");

    // Without level goals there is nothing to subtract from, and the handler throws instead of
    // carrying on quietly with the old 3.
    OverlaySeams::ActiveLevelGoals() = [] { return std::optional<Quarvel::Core::Defs::GoalInfo>(); };
    EXPECT_THROW(param->BeforeStepStart(), std::runtime_error);
}

} // namespace
