/*
 * Checks how overlay handlers, named by class and configured by text fields, are validated, run
 * around a tutorial step and removed again. Check only judges the texts, while BeforeStepStart
 * makes a live handler that AfterStepComplete, given the same class, step and fields, later ends.
 * Effects are read from the shared Screen's holes, finger and talker, and from whether a tap lands
 * on the button, the overlay or nowhere. The last test goes without the host: it builds a handler
 * from a blueprint and calls both phases itself.
 */
#include "OverlayTestSupport.h"

#include "tutorials/overlay/OverlayHandlerHost.h"
#include "tutorials/overlay/TutorHoleView.h"

#include <stdexcept>

using namespace Quarvel::Tutorials;

namespace {

class OverlayHandlerHostTest : public OverlayTest::OverlayWorld {
protected:
    OverlayHandlerHost Host;
};

TEST_F(OverlayHandlerHostTest, AuthoredTextsAreCheckedByClassFieldAndValue) {
    struct Case {
        const char* Handler;
        OverlayHandlerHost::Fields Fields;
        const char* Problem; // empty: fine
    };
    // The row with the bad anchor still supplies the required term, so the problem reported is the
    // value and not a missing field.
    const Case cases[] = {
        {"TutorShowScreen", {{"blackout", "#00000099"}, {"appearDuration", "0.5"}}, ""},
        {"TutorShowTalker", {{"term", "Tutorials/TapToContinue"}, {"portrait", "Vuzi"}, {"anchor", "TopLeft"}, {"dir", "Left"}}, ""},
        {"TutorAddHoleOnWindow", {{"windowType", "JournalWindow"}, {"hierarchyPath", "Card/Buy"}, {"spaceMode", "LocalPixels"}}, ""},
        {"TutorShowFireworks", {}, "unknown overlay handler 'TutorShowFireworks'"},
        {"TutorShowScreen", {{"colour", "#000000"}}, "TutorShowScreen has no field 'colour'"},
        {"TutorShowTalker", {{"term", "X"}, {"anchor", "Up"}}, "TutorShowTalker.anchor: "},
        {"TutorShowTalker", {}, "TutorShowTalker needs the field 'term'"},
        {"TutorAddHoleOnWindow", {{"windowType", "NoSuchWindow"}, {"hierarchyPath", "A"}}, "TutorAddHoleOnWindow.windowType: "},
        {"TutorShowScreen", {{"appearDuration", "soon"}}, "TutorShowScreen.appearDuration: "},
        {"Image", {}, "'Image' is no overlay handler"},
    };
    for (const auto& c : cases) {
        const auto problem = OverlayHandlerHost::Check(c.Handler, c.Fields);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: "TutorShowScreen.appearDuration: " pins class and field and leaves the rest
        // of the message free. An empty prefix would match any problem, so rows expecting none are
        // compared exactly.
        if (std::string(c.Problem).empty()) EXPECT_EQ(problem, "") << c.Handler;
        else EXPECT_EQ(problem.rfind(c.Problem, 0), 0u) << c.Handler << ": " << problem;
    }
}

TEST_F(OverlayHandlerHostTest, TheHandlerMadeBeforeAStepIsTheOneThatEndsIt) {
    const OverlayHandlerHost::Fields fields{
        {"target", "GameCanvas/Target"}, {"spaceMode", "LocalPixels"}, {"holeSize", "300,150"}, {"finger", "TutorialCanvas/TutorialScreen/Finger"}};
    Host.BeforeStepStart("TutorBlockRaycasts", "Step1", {});
    // Shares the step name with the handler above, so the step alone can't tell which one is to
    // end.
    Host.BeforeStepStart("TutorAddHoleOnTransform", "Step1", fields);
    EXPECT_EQ(Host.LiveHandlers(), 2u);
    EXPECT_TRUE(Screen->holes[0]->IsShown());
    EXPECT_TRUE(Screen->finger->GetGameObject()->ActiveSelf());
    CountOverlayClicks();
    // The tap at (200, -300) passes through the 300 by 150 hole to the button; (500, 800) lies
    // outside it and is caught by the overlay.
    EXPECT_EQ(TapAt(At(200, -300)), "button");
    EXPECT_EQ(TapAt(At(500, 800)), "overlay");

    Host.AfterStepComplete("TutorAddHoleOnTransform", "Step1", fields);
    Host.AfterStepComplete("TutorBlockRaycasts", "Step1", {});
    EXPECT_EQ(Host.LiveHandlers(), 0u);
    EXPECT_FALSE(Screen->holes[0]->IsShown());
    EXPECT_FALSE(Screen->finger->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TapAt(At(500, 800)), "nowhere");
    // The live count drops at once, but the scene's children are counted after a frame, which
    // gives deferred destruction time to finish.
    Frames(1);
    auto host = Engine::Application::Instance().Scenes().FindGameObject("TutorialCanvas/TutorialScreen/TutorialHandlers");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->ChildCount(), 0u) << "ended handlers are let go";
}

TEST_F(OverlayHandlerHostTest, AMissingTargetStopsTheStepWithTheHandlersErrorAndLeavesNothingBehind) {
    // Caught by hand because the exact message matters, not just the exception's type.
    try {
        Host.BeforeStepStart("TutorAddHoleOnTransform", "Step1", {{"target", "GameCanvas/Nothing"}});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TutorAddHoleOnTransform: no object at 'GameCanvas/Nothing'");
    }
    EXPECT_EQ(Host.LiveHandlers(), 0u);
    // A complete-only handler runs without a start.
    Screen->talker->GetGameObject()->SetActive(true);
    // With a duration of 0 the talker is hidden by the time the call returns, so no frames are run
    // before the check.
    Host.AfterStepComplete("TutorHideTalker", "Step2", {{"dissapearDuration", "0"}});
    EXPECT_FALSE(Screen->talker->GetGameObject()->ActiveSelf());
}

TEST_F(OverlayHandlerHostTest, ClickListenersComeAndGo) {
    int clicks = 0;
    Host.BeforeStepStart("TutorBlockRaycasts", "Step1", {});
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    auto remove = OverlayHandlerHost::AddClickListener([&] { ++clicks; });
    Driver.TapAt(At(0, 0));
    EXPECT_EQ(clicks, 1);
    remove();
    // The blocker is still in place, so the count stays at 1 because of the removal and not
    // because the tap missed the overlay.
    Driver.TapAt(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

} // namespace

#include "engine/blueprints/Blueprint.h"
#include "tutorials/overlay/OverlayBlueprints.h"
#include "tutorials/overlay/TutorAddHoleHandlers.h"

namespace {

TEST_F(OverlayHandlerHostTest, AHandlerInAnAuthoredFileReachesTheScenesObjectsByPath) {
    // Has to come first: the blueprint's tag is resolved to a component through this registration.
    RegisterOverlayBlueprintComponents();
    auto blueprint = Engine::Blueprint::Parse(R"(<Blueprint><Object name="Step">
        <TutorAddHoleOnTransform target="GameCanvas/Target" spaceMode="LocalPixels" holeSize="300,150"
                                 finger="TutorialCanvas/TutorialScreen/Finger"/></Object></Blueprint>)",
                                              "step");
    auto built = blueprint->Instantiate(nullptr);
    auto hole = built->GetComponent<TutorAddHoleOnTransform>();
    ASSERT_NE(hole, nullptr);
    // The target is held weakly, so the handler doesn't keep the scene object alive and must lock
    // it before use.
    EXPECT_EQ(hole->target.lock(), Target);
    EXPECT_EQ(hole->finger, Screen->finger);
    hole->BeforeStepStart();
    EXPECT_TRUE(Screen->holes[0]->IsShown());
    hole->AfterStepComplete();
}

} // namespace
