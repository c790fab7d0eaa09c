/*
 * Checks the animator wrapper and a few small scene components by building objects from blueprint
 * text. The component types are registered first, then the markup is parsed and instantiated, and
 * frames are run where a component or the animation graph needs them. References written as paths
 * in the markup must end up as real component pointers.
 */
#include "core/StateAnimator.h"

#include "core/CoreBlueprints.h"
#include "core/components/AnimatorParamRandomiser.h"
#include "core/components/ParticlesSystemsActivator.h"
#include "core/components/WarningMessage.h"

#include "engine/EngineBlueprints.h"
#include "engine/GameObject.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class StateAnimatorTest : public QuarvelTest::TestWorld {};

TEST_F(StateAnimatorTest, ReadsAndWritesTheStateParameterThatDrivesTheGraph) {
    RegisterEngineBlueprintComponents();
    auto chest = Blueprint::Parse(R"(<Blueprint><Object name="Chest"><Animator>
        <Parameter name="state" type="Int"/>
        <State name="Closed"/><State name="Open"/>
        <Transition from="Closed" to="Open"><Condition mode="Equals" parameter="state" threshold="2"/></Transition>
      </Animator></Object></Blueprint>)",
                                  "Test/Chest")
                     ->Instantiate(nullptr);
    // This blueprint registers engine components alone, so the wrapper is added in code and its
    // animator is assigned by hand before any state is read.
    auto states = chest->AddComponent<Quarvel::Common::StateAnimator>();
    states->animator = chest->GetComponent<Motion::Animator>();
    EXPECT_EQ(Quarvel::Common::StateAnimator::StateAnimHash, "state");
    EXPECT_EQ(states->GetState(), 0);
    states->SetState(2);
    EXPECT_EQ(states->GetState(), 2);
    // Setting the parameter does not move the graph by itself. Value 2 equals the threshold, so
    // the graph leaves Closed once it is stepped.
    Frames(2); // enters its default state, then takes the transition
    EXPECT_EQ(states->animator->CurrentState().Name, "Open");
}

TEST_F(StateAnimatorTest, TheSmallSceneComponentsAreAuthoredInBlueprints) {
    RegisterEngineBlueprintComponents();
    Quarvel::RegisterCoreBlueprintComponents();
    auto banner = Blueprint::Parse(R"(<Blueprint><Object name="Banner">
        <RectTransform anchoredPosition="0,40"/>
        <Animator><Parameter name="state" type="Int"/><Parameter name="wobble" type="Float"/><Parameter name="show" type="Trigger"/><State name="Idle"/></Animator>
        <StateAnimator animator=".:Animator"/>
        <AnimatorParamRandomiser animator="."><AnimParam paramName="wobble" min="0.5" max="0.5"/></AnimatorParamRandomiser>
        <WarningMessage animatorController="." warningText="Label"/>
        <ParticlesSystemsActivator particleSystems="Fx;Fx/Sub"/>
        <Object name="Label"><Text/></Object>
        <Object name="Fx"><ParticleSystem/><Object name="Sub"><ParticleSystem/></Object></Object>
      </Object></Blueprint>)",
                                   "Test/Banner")
                      ->Instantiate(nullptr);
    auto animator = banner->GetComponent<Motion::Animator>();
    EXPECT_EQ(banner->GetComponent<Quarvel::Common::StateAnimator>()->animator, animator);
    EXPECT_FLOAT_EQ(animator->GetFloat("wobble"), 0.5f);
    EXPECT_EQ(banner->GetComponent<Ostrel::Helpers::ParticlesSystemsActivator>()->particleSystems.size(), 2u);
    // The message takes its start position from the RectTransform, (0, 40), and has it after this
    // frame, before Show is called.
    Frames(1);
    auto message = banner->GetComponent<Ostrel::Helpers::WarningMessage>();
    EXPECT_EQ(message->startPosition, (Vector2{0, 40}));
    message->Show("Careful", {}, 1);
    EXPECT_EQ(banner->Find("Label")->GetComponent<UI::Text>()->GetText(), "Careful");
}

} // namespace
