/*
 * Checks the animation helpers: tables of inputs and results for the number functions, and points
 * at known places for the path functions. A path of n steps has n + 1 points, so the middle of a
 * path of four is at index 2. Where a path depends on a random draw, the tests check distances and
 * relations between points, or set the seed again to repeat the draw.
 */
#include "core/utils/AnimHelper.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;
using Engine::Motion::AnimationCurve;
using Quarvel::Helpers::AnimHelper;

namespace {

// Seeds the shared generator before each test, so the random directions do not depend on which
// tests ran earlier.
class AnimHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::Seed(2024); }
};

TEST_F(AnimHelperTest, ProgressFillTable) {
    struct Case {
        float Count, Total, Expected;
    };
    // Below the total the ratio is scaled by 0.9: 5 of 10 gives 0.5 × 0.9 = 0.45, and 9.99 of 10
    // gives 0.8991. The value therefore jumps to 1 on reaching the total. A total of 0 counts as
    // full, even with a negative count.
    const Case cases[] = {{5, 10, 0.45f}, {9.99f, 10, 0.8991f}, {10, 10, 1}, {12, 10, 1}, {3, 0, 1}, {-3, 0, 1}, {-1, 10, 0}};
    for (const auto& c : cases) EXPECT_NEAR(AnimHelper::CalcProgressFillAmount(c.Count, c.Total), c.Expected, 1e-5f) << c.Count << "/" << c.Total;
}

TEST_F(AnimHelperTest, SoftClampTable) {
    struct Case {
        float Value, Expected;
    };
    // Within the first unit above the minimum the results follow 1 − (1 − v)²: 0.5 gives 1 − 0.25
    // = 0.75, and 0.25 gives 1 − 0.5625 = 0.4375. The other values come back unchanged, even -1
    // and 11, which lie outside the range of 0 to 10.
    const Case cases[] = {{0.5f, 0.75f}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {9.5f, 9.5f}, {11, 11}, {0.25f, 0.4375f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AnimHelper::SoftClamp(c.Value, 0, 10, 1), c.Expected) << c.Value;
    // A width of 0 turns the easing off, so 0.5 stays 0.5.
    EXPECT_FLOAT_EQ(AnimHelper::SoftClamp(0.5f, 0, 10, 0), 0.5f);
}

TEST_F(AnimHelperTest, FitRangeIsNotClamped) {
    EXPECT_FLOAT_EQ(AnimHelper::FitRange(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(AnimHelper::FitRange(20, 0, 10, 100, 200), 300);
    // The target range may run downwards: -5 lies half a range before the start, so the result is
    // 200 + 0.5 × 100 = 250.
    EXPECT_FLOAT_EQ(AnimHelper::FitRange(-5, 0, 10, 200, 100), 250);
}

TEST_F(AnimHelperTest, PathsOfZeroStepsAreTheEndAlone) {
    const Vector3 start{1, 2, 0};
    const Vector3 end{4, 6, 1};
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    for (const auto& path : {AnimHelper::ArcPath(start, end, 0, 0.5f, true), AnimHelper::CycloidPath(start, end, 0, 1, 3, false),
                             AnimHelper::SpiralPath(start, end, 0, line, line, 3, false)}) {
        ASSERT_EQ(path.size(), 1u);
        EXPECT_EQ(path[0], end);
    }
}

TEST_F(AnimHelperTest, ArcBulgesCounterClockwiseWhateverTheFlagSays) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{4, 0, 0};
    for (bool clockwise : {false, true}) {
        const auto path = AnimHelper::ArcPath(start, end, 4, 0.25f, clockwise);
        ASSERT_EQ(path.size(), 5u);
        EXPECT_EQ(path[0], start);
        EXPECT_EQ(path[4], end);
        // Middle: halfway along, a bulge of magnitude × length (0.25 × 4) on the side (−d.y, d.x) = +y.
        EXPECT_NEAR(path[2].x, 2.0f, 1e-5f);
        EXPECT_NEAR(path[2].y, 1.0f, 1e-5f);
        EXPECT_GT(path[1].y, 0.0f);
    }
}

TEST_F(AnimHelperTest, CycloidLoopsAroundTheEndWithARadiusUpToOne) {
    const Vector3 end{5, 5, 2};
    // The start is not on this path, which begins and finishes at the end point. The radius is
    // sin(π × i / 4), so it grows to 1 at index 2 and shrinks back to 0 at index 4.
    const auto path = AnimHelper::CycloidPath({0, 0, 0}, end, 4, 10, 1, false);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0], end);                                   // radius sin 0
    EXPECT_NEAR(Vector3::Distance(path[2], end), 1.0f, 1e-5f); // radius sin(π/2)
    EXPECT_NEAR(path[2].z, 2.0f, 1e-6f);
    EXPECT_EQ(path[4], end);
}

TEST_F(AnimHelperTest, SpiralFromNearlyTheEndIsACycloidWithTheSameDraw) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    const Vector3 end{3, 3, 0};
    const Vector3 start{3.01f, 3, 0};
    // The exact comparison below needs both calls to get the same random draw, so the generator is
    // seeded again before the second one.
    Engine::Random::Seed(7);
    const auto spiral = AnimHelper::SpiralPath(start, end, 6, line, line, 2, true);
    Engine::Random::Seed(7);
    const auto cycloid = AnimHelper::CycloidPath(start, end, 6, 99, 2, true);
    EXPECT_EQ(spiral, cycloid);
}

TEST_F(AnimHelperTest, SpiralStartsAtTheStartAndClosesIn) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve none = AnimationCurve::Constant(0);
    const Vector3 start{4, 0, 1};
    const Vector3 end{0, 0, 1};
    // With the constant 0 as the second curve the point does not turn, and the first curve closes
    // the distance evenly: at index 2 it is 4 × (1 − 0.5) = 2, still on the +x side.
    const auto path = AnimHelper::SpiralPath(start, end, 4, line, none, 1, false);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_NEAR(path[0].x, 4.0f, 1e-5f);
    EXPECT_NEAR(path[0].y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(path[1].z, 1.0f);
    EXPECT_NEAR(path[2].x, 2.0f, 1e-5f);
    EXPECT_EQ(path[4], end);
}

TEST_F(AnimHelperTest, GoldPathWithOneRadiusBendsByThatRadius) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{10, 4, 0};
    for (int i = 0; i < 20; ++i) {
        // Equal limits fix the length of the first bend at 2 and leave just its direction to
        // chance, which is why the path is drawn 20 times.
        const auto path = AnimHelper::GoldPath(start, end, 2, 2);
        ASSERT_EQ(path.size(), 4u);
        EXPECT_EQ(path[0], start);
        EXPECT_EQ(path[3], end);
        EXPECT_NEAR(Vector3::Distance(path[1], start), 2.0f, 1e-5f);
        // The third point is halfway from the second to the end, moved in x by the same amount as
        // the second. If path[1] were (2, 0), halfway would be (6, 2) and path[2] would be (8, 2).
        const Vector3 halfway = path[1] + (end - path[1]) * 0.5f;
        EXPECT_FLOAT_EQ(path[2].y, halfway.y);
        EXPECT_FLOAT_EQ(path[2].z, halfway.z);
        EXPECT_NEAR(path[2].x - halfway.x, path[1].x - start.x, 1e-5f);
    }
}

TEST_F(AnimHelperTest, RandomRadialVectorHasTheLength) {
    const Vector3 v = AnimHelper::RandomRadialVector(3);
    EXPECT_NEAR(v.Magnitude(), 3.0f, 1e-5f);
    EXPECT_EQ(v.z, 0.0f);
}

} // namespace
