#include "core/StateAnimator.h"

#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/EngineBlueprints.h"
#include "engine/GameObject.h"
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
      </Animator></Object></Blueprint>)", "Test/Chest")->Instantiate(nullptr);
    auto states = chest->AddComponent<Quarvel::Common::StateAnimator>();
    states->animator = chest->GetComponent<Motion::Animator>();
    EXPECT_EQ(Quarvel::Common::StateAnimator::StateAnimHash, "state");
    EXPECT_EQ(states->GetState(), 0);
    states->SetState(2);
    EXPECT_EQ(states->GetState(), 2);
    Frames(2); // enters its default state, then takes the transition
    EXPECT_EQ(states->animator->CurrentState().Name, "Open");
}

} // namespace
