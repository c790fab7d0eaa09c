/*
 * Checks the easing functions against a table of known values, and the keyed curves at, between
 * and beyond their keys. Both are pure calculations, so no world or frames are involved.
 */
#include "engine/motion/Ease.h"
#include "engine/motion/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine::Motion;

namespace {

TEST(EaseTest, Table) {
    struct Case {
        Ease E;
        float Quarter, Half;
    };
    // The back eases leave the range from 0 to 1, as with -0.0877 and 1.0877 at the half, so
    // results must not be clamped. As a sample, OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},          {Ease::InSine, 0.0761205f, 0.2928932f},   {Ease::OutSine, 0.3826834f, 0.7071068f},
        {Ease::InOutSine, 0.1464466f, 0.5f},  {Ease::InQuad, 0.0625f, 0.25f},           {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},      {Ease::InCubic, 0.015625f, 0.125f},       {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},    {Ease::InBack, -0.0641365f, -0.0876975f}, {Ease::OutBack, 0.8174097f, 1.0876975f},
        {Ease::InOutBack, -0.0438488f, 0.5f},
    };
    for (const auto& c : cases) {
        const auto name = EaseName(c.E);
        // Each name must parse back to the ease it came from.
        EXPECT_EQ(ParseEase(name), c.E) << name;
        EXPECT_FLOAT_EQ(Evaluate(c.E, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(Evaluate(c.E, 1.0f), 1.0f) << name;
        EXPECT_NEAR(Evaluate(c.E, 0.25f), c.Quarter, 1e-5f) << name;
        EXPECT_NEAR(Evaluate(c.E, 0.5f), c.Half, 1e-5f) << name;
    }
    EXPECT_FALSE(ParseEase("Wobble"));
}

TEST(AnimationCurveTest, HermiteKeysHoldTheEndsAndStepsHold) {
    const auto line = AnimationCurve::Linear(0, 0, 2, 4);
    // The line rises by 2 per unit of time, so it gives 2 at time 1; before the first and after
    // the last key the end values hold.
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 4);
    const auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // A smooth start stays below the straight line: with flat ends, 3 * 0.01 - 2 * 0.001 = 0.028
    // at time 0.1.
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
    const AnimationCurve step({{0, 1, 0, StepTangent}, {1, 0, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    // The step ends exactly at the next key, which already gives its own value.
    EXPECT_FLOAT_EQ(step.Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

} // namespace
