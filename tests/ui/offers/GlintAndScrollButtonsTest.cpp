/*
 * Checks the glint sweep, the offer widget's timer animation and the scroll list with up and down
 * buttons. Glints and the timer animation address each other only by the name carried in a shared
 * glint event, so one's end can start the next. The glint fixture listens to that event and
 * records every name in order, including those the test fires itself. The scroll fixture builds
 * its list from blueprint text, settles the layout and then reads which buttons are active. Time
 * moves only as the tests step frames, so waits are given as frame counts.
 */
#include "../WindowTestSupport.h"

#include "engine/Time.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "events/WindowEvents.h"
#include "scenes/Scenes.h"
#include "ui/WindowBlueprints.h"
#include "ui/widgets/GlintAnimation.h"
#include "ui/widgets/VerticalScrollRectWithButtons.h"
#include "ui/windows/offers/OfferTimerAnimationHelper.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace QuarvelTest {
namespace {

using Quarvel::UI::GlintAnimation;
using Quarvel::UI::VerticalScrollRectWithButtons;

class GlintTest : public WindowWorld {
protected:
    void SetUp() override {
        WindowWorld::SetUp();
        using Ostrel::Events::EventManager;
        // Subscribed before any glint is made, so no announcement is missed. Tests clear the
        // record when their own events would get in the way.
        EventManager::Subscribe<Quarvel::Events::Animation_Glint>(nullptr,
                                                                  EventManager::Action<Quarvel::Events::Animation_Glint>::FromCallable(
                                                                      [this](const Quarvel::Events::Animation_Glint& e) { Sent.push_back(e.Name); }));
    }

    // A glint on its own object, set up before it wakes.
    std::shared_ptr<GlintAnimation> Make(bool manual, bool starter, const std::string& listens, const std::string& sends) {
        auto object = Engine::GameObject::Create("Glint");
        // Kept inactive while the fields are set, because adding the component to an active object
        // would wake it with its defaults.
        object->SetActive(false);
        auto glint = object->AddComponent<GlintAnimation>();
        glint->glintTime = 0.5f;
        glint->manualActivation = manual;
        glint->starter = starter;
        glint->listeningEvent = listens;
        glint->sendingEvent = sends;
        object->SetActive(true);
        return glint;
    }
    // Frames until the glint has run a whole sweep (started and ended), at most `frames`.
    static int Sweeps(const std::shared_ptr<GlintAnimation>& glint, int frames) {
        // Counts changes from animated to idle and runs all the given frames, even after a sweep
        // has ended. A sweep still running at the last frame is not counted.
        int sweeps = 0;
        // Starting from the present state means that a sweep already under way counts once it
        // ends.
        bool was = glint->Animated();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (was && !glint->Animated()) ++sweeps;
            was = glint->Animated();
        }
        return sweeps;
    }

    std::vector<std::string> Sent;
};

TEST_F(GlintTest, AManualGlintSweepsOncePerMatchingEventAndAnnouncesItsEnd) {
    auto glint = Make(true, false, "Go", "Done");
    EXPECT_EQ(Sweeps(glint, 600), 0) << "never on its own";
    // -1 is where the shine rests, both before the first sweep and after each one.
    EXPECT_EQ(glint->Material()->GetFloat(GlintAnimation::ShineLocation), -1.0f);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Animation_Glint("Other"));
    EXPECT_EQ(Sweeps(glint, 120), 0);
    // Drops "Other", which the fixture recorded although the glint ignored it.
    Sent.clear();
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Animation_Glint("Go"));
    EXPECT_EQ(Sweeps(glint, 600), 1);
    // The first name is the test's own event, the second is the glint reporting the end of its
    // sweep.
    EXPECT_EQ(Sent, (std::vector<std::string>{"Go", "Done"}));
    EXPECT_EQ(glint->Material()->GetFloat(GlintAnimation::ShineLocation), -1.0f) << "back at the start";
}

TEST_F(GlintTest, TwoGlintsPointingAtEachOtherAlternateOnceOneStarts) {
    // Each one listens for the name the other sends, so a single event keeps the pair going.
    auto a = Make(true, false, "A", "B");
    auto b = Make(true, false, "B", "A");
    Frames(5);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Animation_Glint("A"));
    // Removes the starting "A". The next name is then the first glint's "B", which puts "B" at
    // even places and "A" at odd ones.
    Sent.clear();
    Frames(600);
    ASSERT_GE(Sent.size(), 6u);
    for (std::size_t i = 0; i < Sent.size(); ++i) EXPECT_EQ(Sent[i], i % 2 == 0 ? "B" : "A") << i;
    EXPECT_FALSE(a->Animated() && b->Animated()) << "never both at once";
}

TEST_F(GlintTest, AnAutomaticGlintWaitsItsCooldownThenARandomPauseInItsRange) {
    auto glint = Make(false, false, "", "");
    EXPECT_FLOAT_EQ(glint->Speed(), 5.0f);
    // 170 and 190 frames lie on either side of the three-second cooldown, so the first sweep has
    // to start between the two checks.
    Frames(170); // under 3 s
    EXPECT_FALSE(glint->Animated());
    Frames(20);
    EXPECT_TRUE(glint->Animated());
    // The sweep is already running here, and 60 frames are enough for its half second to end.
    EXPECT_EQ(Sweeps(glint, 60), 1);
    // Once the sweep is over the next pause has been drawn, and both ends of its range are
    // allowed.
    EXPECT_GE(glint->cooldown, glint->cdMin);
    EXPECT_LE(glint->cooldown, glint->cdMax);
    EXPECT_TRUE(Sent.empty()) << "only manual glints announce their end";
}

TEST_F(GlintTest, TheWidgetsTimerAnimationPlaysOnItsGlintAndSendsTheNext) {
    // The component types have to be registered before the load, since the blueprint refers to
    // them by name.
    Quarvel::Scenes::RegisterBlueprintComponents();
    Quarvel::UI::RegisterWindowBlueprintComponents();
    auto widget = Engine::Blueprint::Load("UserInterface/Blueprints/Offers/OfferWidgetDefault")->Instantiate(Manager().CurrentUIParent());
    auto picture = widget->Find("Picture");
    ASSERT_TRUE(picture);
    auto helper = picture->GetComponent<Quarvel::UI::OfferTimerAnimationHelper>();
    auto animator = picture->GetComponent<Engine::Motion::Animator>();
    Frames(2);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Animation_Glint("Unrelated"));
    Frames(2);
    EXPECT_EQ(animator->CurrentState().Name, "Idle");
    // The name is taken from the helper itself, so the test follows whatever the blueprint sets.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Animation_Glint(helper->listeningName));
    Frames(2);
    EXPECT_EQ(animator->CurrentState().Name, "Play");
    Sent.clear();
    // Called directly instead of waiting for the animation to get there. The record was cleared
    // just before, so only the name sent here remains.
    helper->SendEvent();
    EXPECT_EQ(Sent, (std::vector<std::string>{"OfferWidgetGlint"}));
}

// A scroll list of `items` rows (the first `active` of them active) in a 300-high view.
class ScrollButtonsTest : public WindowWorld {
protected:
    // Rows are 100 high with no spacing set, so three active rows fill the 300-high view exactly
    // and a fourth overflows it. The content takes its height from its layout.
    std::shared_ptr<VerticalScrollRectWithButtons> Make(int items, int active) {
        Quarvel::UI::RegisterWindowBlueprintComponents();
        std::string rows;
        for (int i = 0; i < items; ++i) {
            // Rows from index `active` on get the extra attribute that switches them off; the
            // others get nothing in its place.
            rows += fmt::format(
                R"(<Object name="Row{0}"{1}><RectTransform sizeDelta="200,100"/><LayoutElement preferredWidth="200" preferredHeight="100"/></Object>)",
                i, i < active ? "" : R"( active="false")");
        }
        // This text goes through fmt, where {0} receives the rows. Any literal brace added to the
        // markup would have to be doubled.
        const auto xml = fmt::format(R"(<Blueprint><Object name="List">
            <RectTransform anchorMin="0.5,0.5" anchorMax="0.5,0.5" sizeDelta="240,300"/>
            <ScrollRect content="Viewport/Content" viewport="Viewport" horizontal="false" vertical="true" movementType="Clamped" inertia="false"/>
            <VerticalScrollRectWithButtons scroll="." upBtn="Up" downBtn="Down" content="Viewport/Content"/>
            <Object name="Viewport"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><RectMask2D/>
              <Object name="Content"><RectTransform anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" sizeDelta="0,0"/>
                <VerticalLayoutGroup childForceExpandWidth="false" childForceExpandHeight="false"/><ContentSizeFitter verticalFit="PreferredSize"/>{0}</Object>
            </Object>
            <Object name="Up"><RectTransform sizeDelta="50,50"/><Image/><Button/></Object>
            <Object name="Down"><RectTransform sizeDelta="50,50"/><Image/><Button/></Object>
          </Object></Blueprint>)",
                                     rows);
        auto built = Engine::Blueprint::Parse(xml, "ScrollList")->Instantiate(Manager().CurrentUIParent());
        // The content's height must be worked out before the list is evaluated, or the buttons
        // would be judged on a size that does not yet include the rows.
        Engine::UI::Canvas::ForceUpdateCanvases();
        Frames(2);
        auto list = built->GetComponent<VerticalScrollRectWithButtons>();
        list->Evaluate();
        return list;
    }
    static bool Shown(const std::shared_ptr<Engine::UI::Button>& button) { return button->GetGameObject()->ActiveSelf(); }
};

TEST_F(ScrollButtonsTest, AListThatFitsShowsNoButtonWhateverItsInactiveRows) {
    struct Case {
        int Items, Active;
        bool Buttons;
    };
    // Only active rows count: 8 rows with 3 active need 300 and fit, while 4 active need 400 and
    // call for a button.
    for (const Case c : {Case{3, 3, false}, Case{8, 3, false}, Case{2, 2, false}, Case{4, 4, true}}) {
        auto list = Make(c.Items, c.Active);
        EXPECT_EQ(list->ActiveItemsCount(), c.Active);
        EXPECT_EQ(Shown(list->upBtn) || Shown(list->downBtn), c.Buttons) << c.Items << "/" << c.Active;
        // The list is removed and a frame is run, so the next case starts without it under the
        // same parent.
        Engine::Object::Destroy(list->GetGameObject());
        Frames(1);
    }
}

TEST_F(ScrollButtonsTest, EachButtonShowsUntilItsEndIsReachedAndMovesOnlyWhileTheGameRuns) {
    auto list = Make(8, 8);
    // A normalized position of 1 is the top of the list and 0 is the bottom.
    list->scroll->SetVerticalNormalizedPosition(1.0f);
    Frames(1);
    EXPECT_TRUE(Shown(list->downBtn));
    EXPECT_FALSE(Shown(list->upBtn)) << "at the top";
    Engine::Time::SetTimeScale(0.0f);
    // Asked for during the pause, the move does not take effect yet but is not lost either: it
    // plays once time runs again, without a second call.
    list->Move(-VerticalScrollRectWithButtons::Step);
    Frames(30);
    EXPECT_FLOAT_EQ(list->scroll->VerticalNormalizedPosition(), 1.0f) << "paused";
    Engine::Time::SetTimeScale(1.0f);
    Frames(30);
    // One step down from the top goes from 1.0 to 0.9, which is enough to bring the up button
    // back.
    EXPECT_NEAR(list->scroll->VerticalNormalizedPosition(), 0.9f, 0.001f);
    EXPECT_TRUE(Shown(list->upBtn));
    list->scroll->SetVerticalNormalizedPosition(0.0f);
    // The buttons follow the new position only after a frame has run.
    Frames(1);
    EXPECT_FALSE(Shown(list->downBtn)) << "at the bottom";
    EXPECT_TRUE(Shown(list->upBtn));
}

} // namespace
} // namespace QuarvelTest
