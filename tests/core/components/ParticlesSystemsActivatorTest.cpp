/*
 * Drives a small tree of particle systems through an activator that picks them by list index, and
 * checks that play, stop and clear reach the children of the picked system but leave its neighbour
 * alone.
 */
#include "core/components/ParticlesSystemsActivator.h"

#include "engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Engine;
using Engine::Motion::ParticleSystem;

namespace {

class ParticlesSystemsActivatorTest : public QuarvelTest::TestWorld {};

TEST_F(ParticlesSystemsActivatorTest, PlaysStopsAndClearsASystemWithItsChildren) {
    auto root = GameObject::Create("Fx");
    auto confetti = GameObject::Create("Confetti", root.get())->AddComponent<ParticleSystem>();
    auto sparks = GameObject::Create("Sparks", confetti->GetGameObject())->AddComponent<ParticleSystem>();
    auto other = GameObject::Create("Other", root.get())->AddComponent<ParticleSystem>();
    auto activator = root->AddComponent<Ostrel::Helpers::ParticlesSystemsActivator>();
    // confetti was created before other but stands second here, so index 1 proves that the list
    // order decides, not the hierarchy.
    activator->particleSystems = {other, confetti};

    activator->PlayByIndex(1);
    EXPECT_TRUE(confetti->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    // sparks needs frames to emit; without live particles the check after the stop would prove
    // nothing.
    Frames(30);
    ASSERT_GT(sparks->ParticleCount(), 0);

    activator->StopByIndex(1);
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_GT(sparks->ParticleCount(), 0) << "particles already out live on";

    activator->PlayByIndex(1);
    Frames(5);
    activator->ClearByIndex(1);
    EXPECT_FALSE(confetti->IsEmitting());
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_EQ(confetti->ParticleCount(), 0);

    // With two entries, 1 is the last valid index.
    EXPECT_THROW(activator->PlayByIndex(2), std::out_of_range);
}

} // namespace
