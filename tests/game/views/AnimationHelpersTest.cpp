/*
 * Tests the animator behaviours that tie a skeleton clip, a child object and particle loops to
 * game views. Build makes a truck whose animator starts in "pack" and can leave it when the end
 * trigger is set. The tests run simulated time and look at the state just before and just after
 * the expected moment.
 */
#include "game/views/AnimationHelpers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace Engine::Motion;

// A state machine whose "pack" state plays a skeletal clip and moves on to "idle" when it has
// played, with a child shown only while packing.
class AnimationHelpersTest : public TestWorld {
protected:
    void Build(const std::string& timeScale, const std::string& clip = "pack") {
        // The controller names its behaviours by text, so they must be registered before it is put
        // to use.
        Quarvel::Game::RegisterViewBehaviours();
        auto data = std::make_shared<SkeletonData>();
        data->Animations = {{"pack", 2.0F, {}}, {"idle", 1.0F, {}}};
        auto controller = std::make_shared<AnimatorController>();
        controller->Parameters = {{Quarvel::Game::SkeletonStateAnimation::DefaultEndTrigger, AnimatorParameterType::Trigger}};
        // The state has no clip of its own; its length comes from the behaviour that plays the
        // skeleton.
        AnimatorState pack{"pack", nullptr, 1.0F, {}};
        pack.Behaviours = {{"SkeletonStateAnimation", {{"animationClip", clip}, {"timeScale", timeScale}, {"skeletonPath", "Body"}}},
                           {"ChildEnabler", {{"path", "Box"}}}};
        controller->States = {pack, AnimatorState{"idle", nullptr, 1.0F, {}}};
        // This is the one way out of "pack", so reaching "idle" shows that the behaviour fired the
        // trigger.
        controller->Transitions = {
            {"pack", "idle", {{ConditionMode::If, Quarvel::Game::SkeletonStateAnimation::DefaultEndTrigger, 0}}, false, 1.0F, false}};
        root = Engine::GameObject::Create("Truck");
        // The truck stays inactive until the skeleton, the box and the controller are in place, so
        // the first state finds the children it looks up by path.
        root->SetActive(false);
        auto body = Engine::GameObject::Create("Body", root.get());
        skeleton = body->AddComponent<SkeletonAnimation>(data);
        box = Engine::GameObject::Create("Box", root.get());
        box->SetActive(false);
        animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        root->SetActive(true);
    }
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Engine::GameObject> box;
    std::shared_ptr<SkeletonAnimation> skeleton;
    std::shared_ptr<Animator> animator;
};

TEST_F(AnimationHelpersTest, AClipPlaysOverItsLengthAtItsTimeScaleThenTheStateMovesOn) {
    Build("2");
    Frames(2);
    EXPECT_TRUE(animator->CurrentState().IsName("pack"));
    EXPECT_TRUE(box->ActiveSelf());
    App().RunSeconds(0.8);
    EXPECT_TRUE(animator->CurrentState().IsName("pack"));
    // The clip lasts 2 / 2 = 1 second: at about 0.8 it still plays, at about 1.2 it is over.
    App().RunSeconds(0.4); // 2 s of clip at twice the speed
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));
    EXPECT_FALSE(box->ActiveSelf());
}

// A clip that cannot end (no time, or missing) moves on after a second, with a warning.
class AnimationHelpersFallbackTest : public AnimationHelpersTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(AnimationHelpersFallbackTest, MovesOnAfterASecond) {
    // Capture begins before Build, so a warning given as the state is entered is caught too.
    Engine::ScopedLogCapture log;
    Build(GetParam().first, GetParam().second);
    App().RunSeconds(0.8);
    EXPECT_TRUE(animator->CurrentState().IsName("pack"));
    App().RunSeconds(0.4);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SkeletonStateAnimation"));
}

// With time scale 0 the clip would never reach its end; "unknown" is not among the skeleton's
// animations, so it has no length to wait for.
INSTANTIATE_TEST_SUITE_P(Clips, AnimationHelpersFallbackTest,
                         ::testing::Values(std::pair<const char*, const char*>{"0", "pack"}, std::pair<const char*, const char*>{"1", "unknown"}));

// One call on the looper must reach the system on its own object and the one on the child, while
// Fx returns the one beside it.
TEST_F(AnimationHelpersTest, ALooperSwitchesEveryParticleSystemBelowIt) {
    auto hint = Engine::GameObject::Create("Hint");
    auto own = hint->AddComponent<ParticleSystem>();
    auto child = Engine::GameObject::Create("Sparks", hint.get())->AddComponent<ParticleSystem>();
    auto looper = hint->AddComponent<Quarvel::Game::ParticleSystemLooper>();
    looper->SetLoop(false);
    EXPECT_FALSE(own->Main.Loop);
    EXPECT_FALSE(child->Main.Loop);
    EXPECT_EQ(looper->Fx(), own);
}

} // namespace
} // namespace QuarvelTest
