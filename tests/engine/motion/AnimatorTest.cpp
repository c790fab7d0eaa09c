/*
 * Checks the state machine that plays animation clips, and the simpler player for a single clip.
 * The tests set parameters or call Play, advance time with Frames, and then read the current state
 * or the journal of callbacks. One frame is 0.25 s, which the expected times and counts rely on.
 * Behaviours and event receivers write to the journal through a global pointer that the fixture
 * aims at its own list, so the order of enter, exit and event calls can be compared.
 */
#include "engine/motion/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/ClipAnimation.h"

#include "MotionTestSupport.h"

using namespace Engine;
using namespace Engine::Motion;

namespace {

// Behaviours are made by a registered factory and have no route to the fixture, so they write
// through this pointer. They do not test it for null, so it must be set whenever a callback can
// run.
std::vector<std::string>* Journal = nullptr;

// Records the calls of its state.
class RecordingBehaviour final : public StateMachineBehaviour {
public:
    explicit RecordingBehaviour(std::string tag) : _tag(std::move(tag)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Journal->push_back(_tag + " enter " + s.Name); }
    // Updates are counted and not journaled, which keeps the journal down to entries, exits and
    // events.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++Updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Journal->push_back(_tag + " exit " + s.Name); }
    // Shared by all instances, so SetUp has to zero it for each test.
    static inline int Updates = 0;

private:
    std::string _tag;
};

class EventReceiver final : public Component {
public:
    void Ping() { Journal->push_back("ping"); }
    void Named(const std::string& text) { Journal->push_back("named " + text); }
};

AnimationClipPtr Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
    // The events were passed by value, so they can be moved out without touching the caller's
    // list.
    for (auto& e : events) clip->AddEvent(std::move(e));
    return clip;
}

// Idle (loop 1 s) -show-> Show (0.5 s once) -end-> Shown (loop 1 s) -hide at half a pass-> Idle.
AnimatorControllerPtr WindowGraph() {
    auto graph = std::make_shared<AnimatorController>();
    // The last two values of a parameter are its numeric and boolean defaults: flip starts as
    // true, the others as zero or unset.
    graph->Parameters = {{"show", AnimatorParameterType::Trigger},
                         {"hide", AnimatorParameterType::Trigger},
                         {"state", AnimatorParameterType::Int},
                         {"flip", AnimatorParameterType::Bool, 0, true}};
    // The first state is the default one, entered when no Play call names another.
    graph->States = {{"Idle", Clip("idle", 1.0f, true), 1.0f, {}},
                     {"Show", Clip("show", 0.5f, false), 1.0f, {{"Recording", {{"tag", "b"}}}}},
                     {"Shown", Clip("shown", 1.0f, true, {{0.0f, "Ping"}, {0.5f, "Named", "half"}}), 1.0f, {{"Recording", {{"tag", "s"}}}}},
                     {"Counted", Clip("counted", 1.0f, false), 1.0f, {}}};
    // A transition lists its source, target and conditions, then whether it waits for an exit time
    // and which one, in passes of the clip. Show to Shown has no condition and leaves on time
    // alone; Shown to Idle needs both the trigger and the time. An empty source stands for any
    // state.
    graph->Transitions = {{"Idle", "Show", {{ConditionMode::If, "show"}}},
                          {"Show", "Shown", {}, true, 1.0f},
                          {"Shown", "Idle", {{ConditionMode::If, "hide"}}, true, 0.5f},
                          {"", "Counted", {{ConditionMode::Equals, "state", 3}}}};
    return graph;
}

class AnimatorTest : public MotionTest::MotionWorld {
protected:
    void SetUp() override {
        MotionWorld::SetUp();
        Journal = &Calls;
        RecordingBehaviour::Updates = 0;
        // The graph refers to behaviours and events by name, so they are registered before the
        // animator is created from it. The tag comes from the fields written in the graph.
        StateBehaviours::Register("Recording",
                                  [](const StateBehaviours::Fields& fields) { return std::make_unique<RecordingBehaviour>(fields.at("tag")); });
        AnimationEvents::Register<EventReceiver>("Ping", &EventReceiver::Ping);
        AnimationEvents::Register<EventReceiver>("Named", &EventReceiver::Named);
        object = GameObject::Create("window");
        object->AddComponent<EventReceiver>();
        animator = object->AddComponent<Animator>(WindowGraph());
    }
    void TearDown() override {
        Journal = nullptr;
        MotionWorld::TearDown();
    }
    std::string State() const { return animator->CurrentState().Name; }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<Animator> animator;
};

TEST_F(AnimatorTest, TriggersWaitUntilATransitionConsumesThem) {
    animator->SetTrigger("hide"); // no transition from Idle tests it: stays set
    animator->SetTrigger("show");
    Frames(1); // enters the default state
    EXPECT_EQ(State(), "Idle");
    Frames(1);
    EXPECT_EQ(State(), "Show");
    // Show's exit time brings Shown; the old "hide" is taken there at half a pass.
    Frames(2);
    EXPECT_EQ(State(), "Shown");
    Frames(1);
    EXPECT_EQ(State(), "Shown");
    Frames(1); // 0.5 of the pass
    EXPECT_EQ(State(), "Idle");
    Frames(8);
    EXPECT_EQ(State(), "Idle"); // both triggers were consumed
}

TEST_F(AnimatorTest, ExitTimeBelowOneWaitsForThatPointOfTheNextPass) {
    animator->Play("Shown");
    Frames(3); // Shown at 0.5 of its first pass... entered on frame 1, now at 0.5
    // The trigger comes after the frame that reached 0.5. An exit time below 1 is a point to be
    // crossed in each pass, not a threshold, so 0.75 does not leave although it is larger.
    animator->SetTrigger("hide");
    Frames(1); // 0.75: past this pass's exit point
    EXPECT_EQ(State(), "Shown");
    Frames(2); // 1.25
    EXPECT_EQ(State(), "Shown");
    Frames(1); // 1.5: the next pass's exit point
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, BehavioursAndEventsFireOncePerPass) {
    animator->SetTrigger("show");
    Frames(4); // Idle, Show, …, Shown entered on frame 4
    ASSERT_EQ(State(), "Shown");
    Frames(9); // 2.25 s into Shown
    // In 2.25 s the event at 0 fires at 0, 1 and 2 s, and the one at half a pass at 0.5 and 1.5 s.
    const std::vector<std::string> expected{"b enter Show", "b exit Show", "s enter Shown", "ping", "named half", "ping", "named half", "ping"};
    EXPECT_EQ(Calls, expected);
    // Show is updated on the two frames after its entry, including the one that leaves it, and
    // Shown on the nine after its own. The entry frame does not count, and Idle has no behaviour.
    EXPECT_EQ(RecordingBehaviour::Updates, 2 + 9);
}

TEST_F(AnimatorTest, AnyStateTransitionOnAnIntegerAndNoReentry) {
    Frames(1);
    animator->SetInteger("state", 3);
    Frames(1);
    EXPECT_EQ(State(), "Counted");
    Frames(3);
    EXPECT_EQ(State(), "Counted");
    // Unlike a trigger, an integer is not used up by the transition it allows. The condition
    // therefore stays true while Counted is current.
    EXPECT_EQ(animator->GetInteger("state"), 3);
    EXPECT_TRUE(animator->GetBool("flip")); // default value
}

TEST_F(AnimatorTest, PlayJumpsToANormalizedTimeAndTheSameStateOnlyMovesItsTime) {
    animator->Play("Shown", 0.25f);
    Frames(1);
    EXPECT_EQ(State(), "Shown");
    // The frame that carries out Play does not advance the clip, so the requested time can be read
    // back exactly.
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.25f);
    EXPECT_EQ(Calls, (std::vector<std::string>{"s enter Shown"}));
    Frames(1);
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.5f);
    animator->Play("Shown", 1.0f); // jump to the end of the pass
    Frames(1);
    // The end of a looping clip reads as 1 and is not wrapped to 0.
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 1.0f);
    EXPECT_EQ(Calls.front(), "s enter Shown");
    // Playing the state that is already current moves its time without another enter call.
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "s enter Shown"), 1);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileThePauseHoldsNormalOnes) {
    Time::SetTimeScale(0.0f);
    auto other = GameObject::Create("other")->AddComponent<Animator>(WindowGraph());
    animator->UpdateMode = AnimatorUpdateMode::UnscaledTime;
    animator->Play("Show");
    other->Play("Show");
    Frames(3);
    // Frame 1 enters Show, frames 2 and 3 play its 0.5 s and lead on to Shown. The scaled animator
    // still enters Show but stays at time 0.
    EXPECT_EQ(State(), "Shown");
    EXPECT_EQ(other->CurrentState().Name, "Show");
    EXPECT_FLOAT_EQ(other->CurrentState().NormalizedTime, 0.0f);
}

TEST_F(AnimatorTest, DisablingStartsItOverWithDefaultParameters) {
    animator->SetTrigger("show");
    animator->SetBool("flip", false);
    Frames(2);
    EXPECT_EQ(State(), "Show");
    object->SetActive(false);
    Frames(1);
    object->SetActive(true);
    // Read before the next frame, so the default has to be back by the time the object is active
    // again.
    EXPECT_TRUE(animator->GetBool("flip"));
    Frames(1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, MissingParametersStatesAndBehaviourTypesAreLogged) {
    ScopedLogCapture log;
    animator->SetTrigger("nope");
    animator->Play("Nowhere");
    auto graph = std::make_shared<AnimatorController>();
    // The state has no clip and names an unknown behaviour, yet it must still be entered; the
    // failure is only logged.
    graph->States = {{"A", nullptr, 1.0f, {{"NoSuchBehaviour", {}}}}};
    auto lone = GameObject::Create("lone")->AddComponent<Animator>(graph);
    Frames(1);
    EXPECT_EQ(lone->CurrentState().Name, "A");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "nope"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Nowhere"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "NoSuchBehaviour"));
}

TEST_F(AnimatorTest, ClipTracksWriteRegisteredPropertiesAndActivation) {
    float alpha = -1.0f;
    // The writer captures a local by reference, so it has to be unregistered before the test
    // returns.
    AnimatedProperties::Register("test_alpha", [&](GameObject&, std::span<const float> v) {
        alpha = v[0];
        return true;
    });
    auto child = GameObject::Create("child", object.get());
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "fade";
    clip->Length = 1.0f;
    clip->Tracks.push_back({"", "test_alpha", {AnimationCurve::Linear(0, 0, 1, 1)}});
    // The path picks a child of the animated object, where an empty path means the object itself.
    // The step tangent holds 1 until the key at 0.5 s, so the child is active at 0.25 s and
    // inactive at 0.5 s.
    clip->Tracks.push_back({"child", "active", {AnimationCurve({{0, 1, 0, StepTangent}, {0.5f, 0, 0, 0}})}});
    auto player = object->AddComponent<ClipAnimation>(clip);
    player->Play();
    // Play applies the clip's values at time 0 at once, before any frame has run.
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    EXPECT_TRUE(child->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(child->ActiveSelf());
    // Five frames make 1.25 s, past the clip's end: the last value is held and playing stops.
    Frames(3);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_FALSE(player->IsPlaying());
    AnimatedProperties::Unregister("test_alpha");
}

TEST_F(AnimatorTest, SingleClipSendsItsEventsOnce) {
    // The second event sits exactly on the clip's end and must still be sent. Four frames cover
    // twice the length, so a repeat would show up.
    auto player = object->AddComponent<ClipAnimation>(Clip("pop", 0.5f, false, {{0.0f, "Ping"}, {0.5f, "Named", "end"}}));
    player->UnscaledTime = true;
    Time::SetTimeScale(0.0f);
    player->Play();
    Frames(4);
    EXPECT_EQ(Calls, (std::vector<std::string>{"ping", "named end"}));
    EXPECT_FLOAT_EQ(player->Length(), 0.5f);
}

} // namespace
