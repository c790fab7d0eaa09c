/*
 * Checks that the randomiser fills animator parameters from their ranges when its object first
 * becomes active. Seeding the generator twice with the same value makes the expected draw known in
 * advance.
 */
#include "core/components/AnimatorParamRandomiser.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class AnimatorParamRandomiserTest : public QuarvelTest::TestWorld {};

TEST_F(AnimatorParamRandomiserTest, DrawsEachParameterInItsRangeInOrderWhenCreated) {
    auto controller = std::make_shared<Motion::AnimatorController>();
    for (const char* name : {"offset", "speed"}) {
        Motion::AnimatorParameter parameter;
        parameter.Name = name;
        parameter.Type = Motion::AnimatorParameterType::Float;
        controller->Parameters.push_back(parameter);
    }
    auto object = GameObject::Create("Bird");
    // Keeping the object inactive holds the draw back until the animator and the ranges are
    // assigned.
    object->SetActive(false);
    auto animator = object->AddComponent<Motion::Animator>(controller);
    auto randomiser = object->AddComponent<Ostrel::Helpers::AnimatorParamRandomiser>();
    randomiser->animator = animator;
    randomiser->parameters = {{"offset", 2.0f, 3.0f}, {"speed", 5.0f, 5.0f}};
    EXPECT_EQ(Ostrel::Helpers::AnimatorParamRandomiser::AnimParam{}.paramName, "name");

    // The first draw after this seed is computed here, then the seed is set again so the component
    // repeats it. The match holds if offset is drawn first, as listed; speed has equal bounds and
    // must be 5.
    Random::Seed(7);
    const float expected = Random::LooksRange(2.0f, 3.0f);
    Random::Seed(7);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("offset"), expected);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 5.0f);
}

} // namespace
