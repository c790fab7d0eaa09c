/*
 * Checks that blueprint text becomes interface and motion components with their fields and
 * references set, and that faulty text is refused with a message saying where the fault lies. The
 * fixture registers the engine's components before each test. The first test instantiates one
 * large window, finds its objects by path, compares their fields with the text and then plays its
 * animator for some frames. The second puts small faulty bodies through a helper that returns the
 * error message. The last one calls the curve parser directly.
 */
#include "engine/EngineBlueprints.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipAnimation.h"
#include "engine/motion/MotionBlueprints.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "support/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Engine::Motion;

namespace {

class UiBlueprintsTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RegisterEngineBlueprintComponents();
        RegisterEngineBlueprintComponents(); // twice on purpose: nothing doubles
    }
    // Wraps the body in an object named W, which is why expected messages speak of nodes such as
    // W:Image. Parsing and instantiating share the try block, so an error from either step is
    // returned. The text for a body without an error matches none of the expected messages, and an
    // exception of another type passes through and fails the test.
    static std::string ErrorOf(const std::string& body) {
        try {
            Blueprint::Parse("<Blueprint><Object name='W'>" + body + "</Object></Blueprint>", "Test/Bad")->Instantiate(nullptr);
        } catch (const BlueprintError& e) {
            return e.what();
        }
        return "no error";
    }
};

// References are written as a path, with a component type after a colon where one is named. The
// path starts at the object that holds the component: a dot is that object and two dots its
// parent, so the toggle on A finds the group on Tabs. The first test compares many of these values
// literally, so both have to change together.
const char* const Window = R"(<Blueprint>
  <Object name="Window">
    <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
    <Canvas sortingOrder="5" overrideSorting="true"/>
    <CanvasGroup alpha="0.5" interactable="false"/>
    <Animator speed="2" updateMode="UnscaledTime" defaultState="Hidden">
      <Parameter name="show" type="Trigger"/>
      <Parameter name="state" type="Int" default="3"/>
      <Parameter name="blend" type="Float" default="0.25"/>
      <Transition from="Hidden" to="Shown"><Condition mode="If" parameter="show"/></Transition>
      <Transition from="Shown" to="Hidden" exitTime="1"/>
      <State name="Hidden" length="1" loop="true"/>
      <State name="Shown" length="0.5" loop="false">
        <Track path="Panel" property="alpha" curve="0:0;0.5:1"/>
      </State>
    </Animator>
    <Object name="Panel">
      <RectTransform anchoredPosition="10,-20" sizeDelta="300,200" pivot="0.5,1"/>
      <Image sprite="Frame" type="Filled" fillMethod="Horizontal" fillAmount="0.75" color="#ff000080"/>
      <VerticalLayoutGroup padding="1,2,3,4" spacing="8" childAlignment="MiddleCenter" childForceExpandHeight="false"/>
      <Object name="Title"><Text text="Hello" fontSize="40" alignment="UpperCenter" horizontalOverflow="Overflow"/></Object>
      <Object name="Close">
        <Image sprite="Cross"/>
        <Button targetGraphic=".:Image" interactable="false"/>
      </Object>
      <Object name="Tabs">
        <ToggleGroup allowSwitchOff="true"/>
        <Object name="A"><Image/><Toggle graphic=".:Image" group="..:ToggleGroup" isOn="false"/></Object>
      </Object>
    </Object>
    <Object name="Scroll">
      <ScrollRect content="Viewport/Content" viewport="Viewport:RectTransform" horizontal="false" movementType="Clamped"/>
      <Object name="Viewport"><RectTransform/><RectMask2D/>
        <Object name="Content"><GridLayoutGroup cellSize="50,60" constraint="FixedColumnCount" constraintCount="3" startCorner="LowerRight"/>
          <ContentSizeFitter verticalFit="PreferredSize"/></Object>
      </Object>
    </Object>
    <Object name="Fx">
      <ParticleSystem rateOverTime="4" loop="false" startColor="#00ff00" position="1,2,3"><Burst time="0.5" count="7"/></ParticleSystem>
      <ClipAnimation playAutomatically="true"><Clip name="Pulse" length="2" loop="true"><Track property="scale" x="0:1;1:2" y="0:1" z="0:1"/></Clip></ClipAnimation>
      <SkeletonAnimation skeleton="Courier" setupSprite="CourierIdle" startingAnimation="run"><Animation name="run" duration="0.8"><Event time="0.4" name="step"/></Animation></SkeletonAnimation>
    </Object>
  </Object>
</Blueprint>)";

TEST_F(UiBlueprintsTest, BuildsInterfaceAndMotionComponentsWithTheirReferencesBound) {
    auto window = Blueprint::Parse(Window, "Test/Window")->Instantiate(nullptr);

    auto rect = window->GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(window->GetComponent<Canvas>()->SortingOrder(), 5);
    EXPECT_FALSE(window->GetComponent<CanvasGroup>()->Interactable());

    auto panel = window->Find("Panel");
    EXPECT_EQ(panel->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{10, -20}));
    EXPECT_EQ(panel->GetComponent<RectTransform>()->Pivot(), (Vector2{0.5f, 1}));
    auto frame = panel->GetComponent<Image>();
    EXPECT_EQ(frame->Sprite(), "Frame");
    EXPECT_EQ(frame->Type(), ImageType::Filled);
    EXPECT_EQ(frame->GetFillMethod(), FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(frame->FillAmount(), 0.75f);
    // The last two hexadecimal digits of the colour are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(frame->GetColor().a, 128 / 255.0f, 1e-6);
    auto layout = panel->GetComponent<VerticalLayoutGroup>();
    // Four different paddings show a mixed-up order; the bottom one is the fourth.
    EXPECT_FLOAT_EQ(layout->Padding().Bottom, 4);
    EXPECT_EQ(layout->ChildAlignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(layout->ChildForceExpandHeight());

    auto title = window->Find("Panel/Title")->GetComponent<Text>();
    EXPECT_EQ(title->GetText(), "Hello");
    EXPECT_EQ(title->FontSize(), 40);
    EXPECT_EQ(title->Alignment(), TextAnchor::UpperCenter);
    EXPECT_EQ(title->HorizontalOverflow(), Text::HorizontalWrapMode::Overflow);

    auto close = window->Find("Panel/Close");
    // Compares pointers: the button must refer to the very image beside it, not to an equal one.
    EXPECT_EQ(close->GetComponent<Button>()->TargetGraphic(), close->GetComponent<Image>());
    EXPECT_FALSE(close->GetComponent<Button>()->Interactable());
    auto toggle = window->Find("Panel/Tabs/A")->GetComponent<Toggle>();
    EXPECT_EQ(toggle->Group(), window->Find("Panel/Tabs")->GetComponent<ToggleGroup>());
    EXPECT_FALSE(toggle->IsOn());

    auto scroll = window->Find("Scroll")->GetComponent<ScrollRect>();
    // The text names the content by path alone and the viewport with a type; both must lead to the
    // rectangle of the object.
    EXPECT_EQ(scroll->Content(), window->Find("Scroll/Viewport/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->Viewport(), window->Find("Scroll/Viewport")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->GetMovementType(), ScrollRect::MovementType::Clamped);
    auto grid = window->Find("Scroll/Viewport/Content")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->CellSize(), (Vector2{50, 60}));
    EXPECT_EQ(grid->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->StartCorner(), GridLayoutGroup::Corner::LowerRight);

    auto fx = window->Find("Fx");
    auto particles = fx->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(particles->Emission.RateOverTime, 4);
    EXPECT_FALSE(particles->Main.Loop);
    // Asserts and not expects, because the next line reads the first burst and would be out of
    // range on an empty list.
    ASSERT_EQ(particles->Emission.Bursts.size(), 1u);
    EXPECT_EQ(particles->Emission.Bursts[0].Count, 7);
    auto clip = fx->GetComponent<ClipAnimation>();
    ASSERT_TRUE(clip->Clip);
    // One channel for each of x, y and z.
    EXPECT_EQ(clip->Clip->Tracks.at(0).Channels.size(), 3u);
    // The x curve runs straight from 1 to 2 within a second, so it is 1.5 halfway.
    EXPECT_FLOAT_EQ(clip->Clip->Tracks[0].Channels[0].Evaluate(0.5f), 1.5f);
    auto skeleton = fx->GetComponent<SkeletonAnimation>();
    // A missing asset has to end the test here, since the lines below read through the pointer.
    ASSERT_TRUE(skeleton->SkeletonDataAsset());
    EXPECT_EQ(skeleton->SkeletonDataAsset()->SetupSprite, "CourierIdle");
    ASSERT_TRUE(skeleton->SkeletonDataAsset()->FindAnimation("run"));
    EXPECT_EQ(skeleton->SkeletonDataAsset()->FindAnimation("run")->Events.at(0).Name, "step");

    // The graph plays: default parameters, then the trigger moves it to the shown state.
    auto animator = window->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator->Speed, 2);
    EXPECT_EQ(animator->UpdateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(animator->GetInteger("state"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.25f);
    Frames(1);
    // A frame without the trigger leaves the graph in its default state.
    EXPECT_EQ(animator->CurrentState().Name, "Hidden");
    animator->SetTrigger("show");
    Frames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Shown");
    EXPECT_FLOAT_EQ(animator->CurrentState().Length, 0.5f);
    Frames(30); // half a second at double speed: back by its exit time
    // Shown lasts 0.5 / 2 = 0.25 seconds at this speed, so the graph has returned well before the
    // check. The first move must have used up the trigger, or the graph could leave Hidden again.
    EXPECT_EQ(animator->CurrentState().Name, "Hidden");
}

TEST_F(UiBlueprintsTest, BadFieldsAndGraphsNameTheNodeAndTheField) {
    struct Case {
        std::string Body;
        // A part of the message, enough to tell the field and the reason; the rest may change
        // freely.
        std::string Expected;
    };
    // Each body breaks one rule: an unknown enum name, a wrong count of numbers, a reference that
    // leads nowhere or to the wrong type, a graph naming a state or parameter it lacks, or a
    // malformed curve key. The misspelt attribute lenght is deliberate: it shows that unknown
    // attributes are refused and not ignored, so it must not be corrected.
    const Case cases[] = {
        {"<Image type='Fancy'/>", "node 'W:Image' field 'type': unknown ImageType 'Fancy'"},
        {"<Text alignment='Middle'/>", "field 'alignment': unknown TextAnchor 'Middle'"},
        {"<RectTransform pivot='1'/>", "field 'pivot': cannot read '1'"},
        {"<VerticalLayoutGroup padding='1,2,3'/>", "field 'padding': expected 4 numbers in '1,2,3'"},
        {"<Button targetGraphic='Nowhere'/>", "field 'targetGraphic': no object at 'Nowhere'"},
        {"<ScrollRect content='.:Image'/>", "field 'content': a rectangle reference names the type 'Image'"},
        {"<Toggle graphic='.:Image'/>", "field 'graphic': no Image on '.'"},
        {"<Animator><State name='A' lenght='1'/></Animator>", "node 'W:Animator' field 'State': <State> has no attribute 'lenght'"},
        {"<Animator><State name='A'/><State name='A'/></Animator>", "field 'State': state 'A' is declared twice"},
        {"<Animator><State name='A'/><Transition from='A' to='B'/></Animator>", "field 'Transition': a transition names the unknown state 'B'"},
        {"<Animator><State name='A'/><Transition to='A'><Condition mode='If' parameter='go'/></Transition></Animator>",
         "a condition names the unknown parameter 'go'"},
        {"<Animator><Parameter name='x' type='Double'/></Animator>", "unknown AnimatorParameterType 'Double'"},
        {"<Animator defaultState='Idle'/>", "field 'defaultState': no state 'Idle'"},
        {"<Animator><State name='A'><Behaviour type='Nobody'/></State></Animator>", "unknown state behaviour 'Nobody'"},
        {"<ClipAnimation><Clip><Track property='alpha' curve='0:0;1'/></Clip></ClipAnimation>",
         "a curve key is 'time:value' or 'time:value:in:out', not '1'"},
        {"<ParticleSystem><Burst when='1'/></ParticleSystem>", "<Burst> has no attribute 'when'"},
    };
    for (const auto& c : cases) {
        const auto error = ErrorOf(c.Body);
        // Looks for the expected part anywhere in the message and prints the body with the whole
        // message when it is absent.
        EXPECT_NE(error.find(c.Expected), std::string::npos) << c.Body << "\n  gave: " << error;
    }
}

TEST_F(UiBlueprintsTest, CurvesWithoutTangentsAreStraightBetweenKeys) {
    // The first two keys leave out their tangents, the last gives both as 0; the spaces after the
    // semicolons are accepted.
    const auto curve = ParseCurve("0:0; 2:4; 3:4:0:0");
    // The line climbs from 0 to 4 over two units of time, so it is at 2 after one.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    // The key at 2 needs a slope of its own on either side: 2 coming in and 0 going out. Carrying
    // the 2 across would lift the curve above 4 here.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 4);
    // Past the last key the curve holds that key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 4);
    // A key has two parts or four; three are neither form, and the parser throws instead of
    // guessing the missing tangent.
    EXPECT_THROW(ParseCurve("0:0:1"), std::runtime_error);
}

} // namespace
