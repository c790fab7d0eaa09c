// The overlay's geometry without drawing: holes over interface nodes and map objects, and which
// taps the blocker lets through, tapped through the same raycast a finger uses.
#include "OverlayTestSupport.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleMask.h"
#include "tutorials/overlay/Talker.h"
#include "tutorials/overlay/TutorAddHoleHandlers.h"
#include "tutorials/overlay/TutorFingerView.h"
#include "tutorials/overlay/TutorHoleView.h"
#include "tutorials/overlay/TutorScreenHandlers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Quarvel::Tutorials;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class TutorialOverlayTest : public OverlayTest::OverlayWorld {
protected:
    // Builds a handler on an object of its own without starting it; the test calls BeforeStepStart
    // and AfterStepComplete itself and so decides the order of steps.
    template <typename H>
    std::shared_ptr<H> Handler(const std::string& name = "Step") {
        auto object = Engine::GameObject::Create(name);
        auto handler = object->AddComponent<H>();
        // Checked at compile time: a handler type without a tutorialScreen member skips the
        // assignment, and the same helper still compiles for it.
        if constexpr (requires { handler->tutorialScreen; }) handler->tutorialScreen = Screen;
        return handler;
    }
    // A hole without a mismatch to warn about: it takes taps and has the finger. The size is in
    // the overlay's local pixels, so it does not depend on the overlay's scale.
    std::shared_ptr<TutorAddHoleOnTransform> HoleOnTarget(Vector2 size) {
        auto hole = Handler<TutorAddHoleOnTransform>();
        hole->target = Target;
        hole->spaceMode = ATutorAddEllipseHole::SpaceMode::LocalPixels;
        hole->holeSize = size;
        hole->finger = Screen->finger;
        return hole;
    }
    // The blocking step is never completed here, so the overlay goes on catching taps after a
    // hole's step has ended. Call it once per test: a second call would add a second counter and a
    // caught tap would count twice.
    void BlockTaps() {
        auto block = Handler<TutorBlockRaycasts>();
        block->BeforeStepStart();
        CountOverlayClicks();
    }
    // Index 0 is the template, later ones are its copies. at() throws on an index that does not
    // exist yet.
    std::shared_ptr<TutorHoleView> View(std::size_t i) const { return Screen->holes.at(i); }
    Vector3 LocalPositionOf(const std::shared_ptr<TutorHoleView>& view) const {
        return Engine::UI::RectTransform::Of(*view->GetGameObject())->LocalPosition();
    }
    Vector3 LocalScaleOf(const std::shared_ptr<TutorHoleView>& view) const {
        return Engine::UI::RectTransform::Of(*view->GetGameObject())->LocalScale();
    }
    // A hole refused: not shown, no tap hole, no number that is not finite, a warning.
    void ExpectRefused(const Engine::ScopedLogCapture& log) const {
        // The log capture has to be open before the step starts, or the warning is missed. The
        // scale is tested because it comes from dividing by the template's size or the overlay's
        // scale, where a zero would give infinity or NaN.
        EXPECT_FALSE(View(0)->IsShown());
        EXPECT_TRUE(Screen->RaycastBlocker()->ellipseHoles.empty());
        const auto scale = LocalScaleOf(View(0));
        EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "not shown"));
    }
};

TEST_F(TutorialOverlayTest, AtFirstTheOverlayIsClearLetsEveryTapThroughAndShowsNothing) {
    EXPECT_FLOAT_EQ(Screen->Group()->Alpha(), 0.0f);
    EXPECT_FALSE(Screen->Group()->BlocksRaycasts());
    EXPECT_FALSE(Screen->RaycastBlocker()->Enabled());
    EXPECT_FALSE(Screen->finger->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Screen->talker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Screen->ShownHolesCount(), 0);
    EXPECT_FALSE(View(0)->IsShown());
    // Dimmed but not blocking: taps still reach the game everywhere.
    Handler<TutorShowScreen>()->BeforeStepStart();
    CountOverlayClicks();
    EXPECT_EQ(TapAt(At(200, -300)), "button");
}

TEST_F(TutorialOverlayTest, AHoleOverANodeLetsTapsThroughInsideItsEllipseRimIncludedAndNowhereElse) {
    // A button of 400 x 200 replaces the target, since the hole of 300 x 150 must lie wholly
    // within it. A tap near the rim that misses the button was then stopped by the overlay and did
    // not simply fall beside the button.
    Target = MakeButton("Big", {200, -300}, {400, 200});
    Frames(1);
    auto hole = HoleOnTarget({300, 150});
    BlockTaps();
    hole->BeforeStepStart();

    // The view sits on the node's centre, scaled from the template's 100 x 100.
    ASSERT_TRUE(View(0)->IsShown());
    EXPECT_EQ(LocalPositionOf(View(0)), (Vector3{200, -300, 0}));
    EXPECT_EQ(LocalScaleOf(View(0)), (Vector3{3, 1.5f, 1}));
    ASSERT_EQ(Screen->RaycastBlocker()->ellipseHoles.size(), 1u);
    // The hole is kept as its bounding box, given by the low corner: 200 - 150 = 50 and -300 - 75
    // = -375.
    EXPECT_EQ(Screen->RaycastBlocker()->ellipseHoles[0], (Engine::Rect{50, -375, 300, 150}));

    struct Tap {
        const char* Where;
        Vector2 Point;
        const char* Goes;
    };
    // A point is inside when dx / 150 squared plus dy / 75 squared is at most 1. The right rim
    // gives exactly 1, the point just past it about 1.013, and a box corner 1 + 1 = 2, so the
    // corners tell the ellipse from its box.
    const Tap taps[] = {
        {"centre", At(200, -300), "button"},
        {"right rim", At(350, -300), "button"},
        {"left rim", At(50, -300), "button"},
        {"top rim", At(200, -225), "button"},
        {"bottom rim", At(200, -375), "button"},
        {"just past the right rim", At(351, -300), "overlay"},
        {"box corner top right", At(350, -225), "overlay"},
        {"box corner bottom left", At(50, -375), "overlay"},
        {"box corner top left", At(50, -225), "overlay"},
        {"box corner bottom right", At(350, -375), "overlay"},
        {"far away", At(-400, 700), "overlay"},
    };
    for (const auto& tap : taps) EXPECT_EQ(TapAt(tap.Point), tap.Goes) << tap.Where;

    // With the holes ignored every tap is caught.
    Screen->RaycastBlocker()->SetIgnoreHoles(true);
    EXPECT_EQ(TapAt(At(200, -300)), "overlay");
    // Switched back before the step ends; otherwise the last tap would be caught because holes are
    // ignored and would say nothing about clearing them.
    Screen->RaycastBlocker()->SetIgnoreHoles(false);

    // After the step: no holes, no hand; the blocker catches everything until it is switched off.
    hole->AfterStepComplete();
    EXPECT_FALSE(View(0)->IsShown());
    EXPECT_FALSE(Screen->finger->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TapAt(At(200, -300)), "overlay");
}

// Plays the map behind the interface. It takes any tap that gets this far and counts it, which is
// how a test tells a tap that passed through a hole from one that was lost.
struct RecordingWorld final : Engine::IWorldTapHandler {
    int Taps = 0;
    bool HandleWorldTap(Vector2) override {
        ++Taps;
        return true;
    }
};

TEST_F(TutorialOverlayTest, AHoleOverAMapObjectCentresOnTheProjectedMiddleOfItsBox) {
    auto map = Engine::GameObject::Create("Map");
    auto world = map->AddComponent<Engine::Iso::IsoWorld>();
    world->Projection.Origin = {540, 600};
    // A tile of 64 x 32 moves a point by half of that per map unit: 32 across times x - y, and 16
    // up times x + y. Height adds 32 per unit.
    world->Projection.TileSize = {64, 32};
    world->Projection.HeightScale = 32;
    auto stationObject = Engine::GameObject::Create("Station", map.get());
    auto station = stationObject->AddComponent<Engine::Iso::IsoObject>();
    station->SetPosition({2, 3, 0});
    station->SetSize({2, 2, 1});
    auto recording = std::make_shared<RecordingWorld>();
    Engine::UI::EventSystem::Current().SetWorldTapHandler(recording);
    Frames(1);

    auto hole = Handler<TutorAddHoleOnIsoObject>();
    hole->isoObject = station;
    hole->holeSize = {200, 100}; // world units: pixels at the overlay's scale 1
    BlockTaps();
    hole->BeforeStepStart();
    // The middle (3, 4, 0.5) lands at (540 - 32, 600 + 112 + 16) on the screen.
    const Vector2 centre{508, 728};
    EXPECT_EQ(LocalPositionOf(View(0)), (Vector3{centre.x - 540, centre.y - 960, 0}));
    EXPECT_EQ(LocalScaleOf(View(0)), (Vector3{2, 1, 1}));

    // Nowhere means that neither the button nor the overlay counted the tap, so the map's own
    // counter has to show that it arrived.
    EXPECT_EQ(TapAt(centre), "nowhere");
    EXPECT_EQ(recording->Taps, 1) << "the tap reached the map";
    EXPECT_EQ(TapAt(centre + Vector2{100, 0}), "nowhere") << "rim";
    EXPECT_EQ(TapAt(centre + Vector2{100, 50}), "overlay") << "corner of the box";
    EXPECT_EQ(TapAt(centre + Vector2{-100, -50}), "overlay") << "corner of the box";
    EXPECT_EQ(recording->Taps, 2);
}

TEST_F(TutorialOverlayTest, WithoutAnIsometricWorldTheMapHoleLogsAndCentresOnTheOrigin) {
    auto stationObject = Engine::GameObject::Create("Station");
    auto station = stationObject->AddComponent<Engine::Iso::IsoObject>();
    auto hole = Handler<TutorAddHoleOnIsoObject>();
    hole->isoObject = station;
    Engine::ScopedLogCapture log;
    // A missing world is logged and answered with the origin. A missing target object, by
    // contrast, makes the step throw.
    EXPECT_EQ(hole->GetWorldCenterPos(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "isometric world not found"));
}

TEST_F(TutorialOverlayTest, HoleSizesFollowTheSpaceModeWhateverTheOverlaysScale) {
    // At a scale of 0.01 a hundred local pixels make one world unit, so 2 x 1 world units become
    // 200 x 100 local, while a size given in local pixels passes unchanged.
    Engine::UI::RectTransform::Of(*Screen->GetGameObject())->SetLocalScale({0.01f, 0.01f, 1});
    Frames(1);
    struct Case {
        ATutorAddEllipseHole::SpaceMode Mode;
        Vector2 Size;
        Vector2 Local;
    };
    const Case cases[] = {
        {ATutorAddEllipseHole::SpaceMode::LocalPixels, {200, 100}, {200, 100}},
        {ATutorAddEllipseHole::SpaceMode::WorldUnits, {2, 1}, {200, 100}},
    };
    for (const auto& c : cases) {
        auto hole = Handler<TutorAddHoleOnTransform>();
        hole->target = Target;
        hole->spaceMode = c.Mode;
        hole->holeSize = c.Size;
        const Vector2 local = hole->CalcHoleLocalSize();
        EXPECT_NEAR(local.x, c.Local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.Local.y, 1e-3f);
    }
}

TEST_F(TutorialOverlayTest, AHoleOfNoSizeOrOfAnUncomputableSizeIsNotShownAndPassesNoTaps) {
    BlockTaps();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* Name;
        std::function<void(TutorAddHoleOnTransform&)> Arrange;
    };
    // Each case spoils one input of size / template size: a zero size would give a flat hole, a
    // zero template a division by zero, and an infinite size a scale that is not finite.
    const Case cases[] = {
        {"hole of width 0",
         [](TutorAddHoleOnTransform& h) {
             h.holeSize = {0, 100};
         }},
        {"hole of height 0",
         [](TutorAddHoleOnTransform& h) {
             h.holeSize = {100, 0};
         }},
        {"template of size 0",
         [this](TutorAddHoleOnTransform&) {
             Engine::UI::RectTransform::Of(*View(0)->GetGameObject())->SetSizeDelta({0, 0});
         }},
        {"size not finite",
         [inf](TutorAddHoleOnTransform& h) {
             h.holeSize = {inf, 100};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto hole = HoleOnTarget({300, 150});
        c.Arrange(*hole);
        Engine::ScopedLogCapture log;
        hole->BeforeStepStart();
        ExpectRefused(log);
        EXPECT_EQ(TapAt(At(200, -300)), "overlay");
        hole->AfterStepComplete();
        // One case sets the template to size 0, so its 100 x 100 is put back before the next hole
        // is built.
        Engine::UI::RectTransform::Of(*View(0)->GetGameObject())->SetSizeDelta({100, 100});
    }
    // The blocker's own test: an ellipse without width or height holds no point, not even its centre.
    EXPECT_FALSE(GraphicRaycastsBlocker::InEllipse({10, 10, 0, 20}, {10, 20}));
    EXPECT_FALSE(GraphicRaycastsBlocker::InEllipse({10, 10, 20, 0}, {20, 10}));
    // Comparisons with NaN are false, so a test written as "outside if the sum is above 1" would
    // let this point in.
    EXPECT_FALSE(GraphicRaycastsBlocker::InEllipse({std::nanf(""), 10, 20, 20}, {20, 20}));
}

TEST_F(TutorialOverlayTest, ASecondHoleOnAStepCopiesTheTemplateAndClearingKeepsTheCopiesForReuse) {
    auto second = MakeButton("Second", {-300, 500}, {200, 200});
    Frames(1);
    auto first = HoleOnTarget({300, 150});
    auto other = Handler<TutorAddHoleOnTransform>("Other");
    other->target = second;
    other->spaceMode = ATutorAddEllipseHole::SpaceMode::LocalPixels;
    other->holeSize = {120, 120};
    other->interactable = false;
    first->BeforeStepStart();
    other->BeforeStepStart();
    ASSERT_EQ(Screen->holes.size(), 2u);
    EXPECT_EQ(Screen->ShownHolesCount(), 2);
    EXPECT_TRUE(View(0)->IsShown());
    EXPECT_TRUE(View(1)->IsShown());
    EXPECT_EQ(View(1)->GetGameObject()->Parent(), View(0)->GetGameObject()->Parent());
    EXPECT_EQ(LocalPositionOf(View(1)), (Vector3{-300, 500, 0}));
    EXPECT_EQ(Screen->RaycastBlocker()->ellipseHoles.size(), 1u) << "the second is not interactable";

    // Completing one step clears both holes, the other handler's included, though that one has not
    // completed.
    first->AfterStepComplete();
    EXPECT_FALSE(View(0)->IsShown());
    EXPECT_FALSE(View(1)->IsShown());
    EXPECT_EQ(Screen->ShownHolesCount(), 0);
    first->BeforeStepStart();
    other->BeforeStepStart();
    // Clearing hides the views and leaves them in the list, so the second round finds two and adds
    // none.
    EXPECT_EQ(Screen->holes.size(), 2u) << "the copy is used again";
}

TEST_F(TutorialOverlayTest, TheStencilCutsOnlyWhenTheScreenIsDimmed) {
    auto hole = HoleOnTarget({300, 150});
    hole->BeforeStepStart();
    EXPECT_FALSE(View(0)->mask->Enabled()) << "no blackout: only the pulse shows";
    hole->AfterStepComplete();
    auto show = Handler<TutorShowScreen>();
    show->BeforeStepStart();
    // The mask is decided when the hole starts. The same hole is started again after the dimming,
    // and its stencil is now on.
    hole->BeforeStepStart();
    EXPECT_TRUE(View(0)->mask->Enabled());
    EXPECT_TRUE(Screen->HasBlackout());
}

TEST_F(TutorialOverlayTest, TheHandGoesToTheHoleAndWarnsWhenHandAndHoleDisagree) {
    auto hole = HoleOnTarget({300, 150});
    hole->fingerOffs = {10, -20, 0};
    hole->BeforeStepStart();
    ASSERT_TRUE(Screen->finger->GetGameObject()->ActiveInHierarchy());
    const auto at = Engine::UI::RectTransform::Of(*Screen->finger->GetGameObject())->Position();
    EXPECT_EQ(at, (Vector3{540 + 200 + 10, 960 - 300 - 20, 0}));
    hole->AfterStepComplete();

    struct Case {
        bool Interactable;
        bool WithFinger;
        const char* Warning;
    };
    const Case cases[] = {
        {false, true, "non-interactible hole with finger"},
        {true, false, "interactible hole without finger"},
    };
    for (const auto& c : cases) {
        auto h = HoleOnTarget({300, 150});
        h->interactable = c.Interactable;
        if (!c.WithFinger) h->finger.reset();
        Engine::ScopedLogCapture log;
        h->BeforeStepStart();
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, c.Warning)) << c.Warning;
        h->AfterStepComplete();
    }
}

TEST_F(TutorialOverlayTest, ATargetGoneWhenTheStepStartsIsNotFoundAndOneGoneLaterChangesNothing) {
    auto gone = MakeButton("Gone", {0, 0}, {100, 100});
    auto hole = HoleOnTarget({300, 150});
    hole->target = gone;
    // The test still holds gone, so the handler's weak pointer has not expired. The error is
    // expected all the same, because a destroyed object counts as missing.
    Engine::Object::Destroy(gone.get());
    Frames(1);
    EXPECT_THROW(
        {
            try {
                hole->BeforeStepStart();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "TutorAddHoleOnTransform - target is null");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_FALSE(View(0)->IsShown());

    // A target destroyed during the step: the hole stays where it was, and ends cleanly.
    auto later = HoleOnTarget({300, 150});
    later->BeforeStepStart();
    Engine::Object::Destroy(Target.get());
    // The fixture's own reference has to go as well, or the weak target would not be expired at
    // the end.
    Target.reset();
    Frames(2);
    EXPECT_TRUE(View(0)->IsShown());
    later->AfterStepComplete();
    EXPECT_FALSE(View(0)->IsShown());
    EXPECT_TRUE(later->target.expired());
}

TEST_F(TutorialOverlayTest, WindowHolesWithoutTheirWindowRaiseTheirErrors) {
    struct Case {
        std::shared_ptr<ATutorAddEllipseHole> Hole;
        const char* Message;
    };
    auto onWindow = Handler<TutorAddHoleOnWindow>();
    onWindow->windowType = Quarvel::UI::WindowType::JournalWindow;
    // Each hole looks for its window or place on its own when the step starts, and none exists
    // here. The last message has two spaces because the place id goes between them and this case
    // sets none.
    const Case cases[] = {
        {Handler<TutorAddHoleOnWindowHide>(), "TutorAddHoleOnWindowHide - CurrentWindow is null"},
        {Handler<TutorAddHoleOnJournalUpgrade>(), "TutorAddHoleOnJournalUpgrade - CurrentWindow is null"},
        {Handler<TutorAddHoleOnStartLevelGoal>(), "TutorAddHoleOnStartLevelGoal - CurrentWindow is null"},
        {Handler<TutorAddHoleOnChestReward>(), "TutorAddHoleOnChestReward - there is no current window"},
        {onWindow, "TutorAddHoleOnWindow - CurrentWindow is not JournalWindow"},
        {Handler<TutorAddHoleOnOrderPlace>(), "TutorAddHoleOnOrderPlace - order place  not found"},
    };
    for (const auto& c : cases) {
        try {
            c.Hole->BeforeStepStart();
            ADD_FAILURE() << "no error: " << c.Message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    EXPECT_FALSE(View(0)->IsShown());
}

TEST_F(TutorialOverlayTest, FadesAndTheBlockerRunOnUnscaledTimeWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0f);
    auto show = Handler<TutorShowScreen>();
    show->BeforeStepStart();
    // The colour is set at once; what fades is the alpha of the group around it. The dimming seen
    // on the screen is the product of both, 0 at first and 0.6 after the fade.
    EXPECT_EQ(Screen->blackoutImage->GetColor(), (Engine::Color{0, 0, 0, 0.6f}));
    Driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Screen->Group()->Alpha(), 1.0f);
    show->AfterStepComplete();
    Driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Screen->Group()->Alpha(), 0.0f);

    auto groupObject = Engine::GameObject::Create("Hud", Game.get());
    auto group = groupObject->AddComponent<Engine::UI::CanvasGroup>();
    // 0.8 and not 1, so that the last check tells a remembered alpha from one simply set to full.
    group->SetAlpha(0.8f);
    auto hide = Handler<TutorHideCanvasGroup>();
    hide->canvasGroup = group;
    hide->BeforeStepStart();
    Driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    hide->AfterStepComplete();
    Driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
}

TEST_F(TutorialOverlayTest, BlockingLastsExactlyAsLongAsTheStep) {
    CountOverlayClicks();
    auto block = Handler<TutorBlockRaycasts>();
    block->BeforeStepStart();
    EXPECT_EQ(TapAt(At(200, -300)), "overlay");
    block->AfterStepComplete();
    EXPECT_EQ(TapAt(At(200, -300)), "button");
    EXPECT_EQ(OverlayClicks, 1);
}

} // namespace

#include "engine/resources/SpriteLibrary.h"

namespace {

TEST_F(TutorialOverlayTest, EverySpriteTheOverlayAndTheTalkerShowIsShipped) {
    auto& sprites = Engine::SpriteLibrary::Instance();
    sprites.LoadAll();
    std::vector<std::string> named;
    // true takes in inactive objects: the hand, the talker and the hole start hidden and would be
    // skipped without it.
    for (const auto& image : Screen->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true)) named.push_back(image->Sprite());
    for (const auto& [portrait, sprite] : Screen->talker->portraits) named.push_back(sprite);
    // Without this count an empty portrait map would pass the sprite check unnoticed.
    EXPECT_EQ(Screen->talker->portraits.size(), 2u) << "both characters";
    for (const auto& sprite : named) EXPECT_TRUE(sprites.Contains(sprite)) << sprite;
}

} // namespace

#include "engine/motion/Animator.h"

namespace {

TEST_F(TutorialOverlayTest, TheHandAndThePulseMoveWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0f);
    auto hole = HoleOnTarget({300, 150});
    hole->BeforeStepStart();
    auto hand = Engine::UI::RectTransform::Of(*Screen->finger->GetGameObject()->Find("Hand"));
    auto scaler = View(0)->scaler;
    Driver.StepFrames(1);
    const Vector3 handFirst = hand->LocalPosition();
    const Vector3 pulseFirst = scaler->LocalScale();
    Driver.StepSeconds(0.3);
    EXPECT_NE(hand->LocalPosition(), handFirst) << "the hand taps";
    EXPECT_GT(scaler->LocalScale().x, pulseFirst.x) << "the hole swells";
    Driver.StepSeconds(0.75);
    // About 1.05 s after the first reading the pulse is at its peak of 1.15, and a second later it
    // is back at 1.
    EXPECT_NEAR(scaler->LocalScale().x, 1.15f, 0.01f);
    Driver.StepSeconds(1.0);
    EXPECT_NEAR(scaler->LocalScale().x, 1.0f, 0.01f) << "and shrinks back";
    EXPECT_EQ(Screen->finger->GetAnimator()->CurrentState().Name, TutorFingerView::IdleState);
}

} // namespace

namespace {

TEST_F(TutorialOverlayTest, RectangleHolesIncludeTheirLowEdgesAndWorldHolesAreScaledIntoTheBlocker) {
    auto blocker = Screen->RaycastBlocker();
    struct Case {
        Vector2 Point;
        bool In;
    };
    // The low corner is (10, 20) and the high edges are x = 40 and y = 60. A point on a low edge
    // is in and one on a high edge is out, unlike the ellipse, whose whole rim is in.
    const Engine::Rect rect{10, 20, 30, 40};
    const Case cases[] = {{{10, 20}, true}, {{39.9f, 59.9f}, true}, {{40, 30}, false}, {{20, 60}, false}, {{9.9f, 30}, false}};
    for (const auto& c : cases) EXPECT_EQ(GraphicRaycastsBlocker::InRect(rect, c.Point), c.In) << c.Point.x << "," << c.Point.y;

    // Half the scale: a world size of 100 x 50 is 200 x 100 of the blocker's own units.
    Engine::UI::RectTransform::Of(*Screen->GetGameObject())->SetLocalScale({0.5f, 0.5f, 1});
    Frames(1);
    // The point lies (50, -25) from the screen's centre. Divided by 0.5 that is (100, -50), and
    // half the local size of 200 x 100 is taken off to reach the low corner (0, -100).
    blocker->AddWorldHoleEllipse({540 + 50, 960 - 25, 0}, {100, 50});
    blocker->AddWorldHoleRect({540, 960, 0}, {10, 10});
    ASSERT_EQ(blocker->ellipseHoles.size(), 1u);
    EXPECT_EQ(blocker->ellipseHoles[0], (Engine::Rect{100 - 100, -50 - 50, 200, 100}));
    ASSERT_EQ(blocker->rectHoles.size(), 1u);
    EXPECT_EQ(blocker->rectHoles[0], (Engine::Rect{-10, -10, 20, 20}));

    // Through the raycast: the rectangle hole lets its tap through too.
    Screen->SetBlocksRaycasts(true);
    CountOverlayClicks();
    // 2 pixels from the centre are 4 local units, inside the rectangle's -10 to 10 and above the
    // ellipse, which ends at y = 0. So it is the rectangle that passes this tap.
    EXPECT_EQ(TapAt(At(2, 2)), "nowhere");
    EXPECT_EQ(TapAt(At(200, 300)), "overlay"); // the half-size overlay still covers it
    blocker->ClearAllHoles();
    EXPECT_EQ(TapAt(At(2, 2)), "overlay");
}

} // namespace

namespace {

TEST_F(TutorialOverlayTest, AnOverlayCollapsedOnOneAxisShowsNoHoleAndCutsNoTapHole) {
    // One axis of scale 0 is enough: nothing across it can be converted into local units, although
    // the height still could.
    Engine::UI::RectTransform::Of(*Screen->GetGameObject())->SetLocalScale({0, 1, 1});
    Frames(1);
    auto hole = Handler<TutorAddHoleOnTransform>();
    hole->target = Target;
    hole->holeSize = {2, 1};
    Engine::ScopedLogCapture log;
    hole->BeforeStepStart();
    ExpectRefused(log);
}

} // namespace

#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"

namespace {

TEST_F(TutorialOverlayTest, AnOrderPlacesHoleSitsOnItsIconAsTheMapDrawsIt) {
    auto map = Engine::GameObject::Create("Map");
    auto world = map->AddComponent<Engine::Iso::IsoWorld>();
    world->Projection.Origin = {540, 600};
    world->Projection.TileSize = {64, 32};
    world->Projection.HeightScale = 32;
    auto placeObject = Engine::GameObject::Create("OrderPlace1", map.get());
    placeObject->AddComponent<Engine::Iso::IsoObject>()->SetPosition({4, 1, 0});
    auto place = placeObject->AddComponent<Quarvel::Game::ClientOrderPlace>();
    place->placeId = "OrderPlace1";
    place->courierPositions = {{4, 0}};
    Quarvel::Game::ClientsController clients;
    // The hole below is given just an id and finds the place through this controller, so the place
    // must be registered under the same id first.
    clients.RegisterOrderPlace(place);

    auto hole = Handler<TutorAddHoleOnOrderPlace>();
    hole->placeId = "OrderPlace1";
    // (4, 1, 0) lands at (540 + 3 * 32, 600 + 5 * 16).
    EXPECT_EQ(hole->GetWorldCenterPos(), (Vector3{636, 680, 0}));
    hole->placeId = "OrderPlace9";
    try {
        hole->GetWorldCenterPos();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TutorAddHoleOnOrderPlace - order place OrderPlace9 not found");
    }
    clients.Reset();
}

} // namespace

namespace {

TEST_F(TutorialOverlayTest, ACanvasGroupGoneDuringItsStepIsNotRestoredAndNothingDangles) {
    auto groupObject = Engine::GameObject::Create("Hud", Game.get());
    auto group = groupObject->AddComponent<Engine::UI::CanvasGroup>();
    auto hide = Handler<TutorHideCanvasGroup>();
    hide->canvasGroup = group;
    // Long enough for 0.1 s to land in the middle of the fade, with the group destroyed while its
    // alpha is still moving.
    hide->dissapearDuration = 0.5f;
    hide->BeforeStepStart();
    Driver.StepSeconds(0.1);
    Engine::Object::Destroy(groupObject.get());
    groupObject.reset();
    group.reset();
    // Runs past the end of the 0.5 s fade, the time in which a tween still holding the group would
    // write to it.
    Driver.StepSeconds(0.6);
    EXPECT_NO_THROW(hide->AfterStepComplete());
    Driver.StepSeconds(0.3);
    EXPECT_TRUE(hide->canvasGroup.expired());
    // Ending a step tolerates the missing group, starting one does not.
    EXPECT_THROW(hide->BeforeStepStart(), std::runtime_error) << "the next start does not find it";
}

} // namespace
