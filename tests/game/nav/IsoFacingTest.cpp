/*
 * Checks how a direction in degrees is turned into one of a few drawn views, first in the free
 * angle functions and then in the component that shows the views. Angles wrap at 180, the viewer
 * is at -135, and a tie between two views goes to the one listed first, so the order of a view
 * list is part of its meaning. The component takes its direction from a forced value if there is
 * one, otherwise from the movement between frames. Its tests read the result back from which child
 * sprites are enabled.
 */
#include "game/nav/IsoFacing.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "game/nav/IsoViewByDirection.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace QuarvelTest {
namespace {

namespace G = Quarvel::Game;
namespace F = Quarvel::Game::IsoFacing;

TEST(IsoFacingTest, TheNearestViewForEachDirection) {
    // Both lists are in ascending order, so in a tie the lower angle is expected. Reordering them
    // would change the expected values of the tie cases: 0 is 45 away from both -45 and 45, and
    // 540 wraps to 180, which is 45 away from both 135 and -135.
    const std::vector<float> four = {-135.0f, -45.0f, 45.0f, 135.0f};
    const std::vector<float> two = {-45.0f, 135.0f};
    struct Case {
        const std::vector<float>* Views;
        float Angle;
        bool FaceOnUs;
        float Expected;
    };
    const Case
        cases
            [] =
                {
                    {&four, -135.0f, false, -135.0f}, {&four, -100.0f, false, -135.0f},
                    {&four, -90.0f, false, -135.0f}, // a tie: the first listed wins
                    {&four, 0.0f, false, -45.0f},     {&four, 10.0f, false, 45.0f},
                    {&four, 179.0f, false, 135.0f},   {&four, -179.0f, false, -135.0f},
                    {&four, 540.0f, false, -135.0f},  {&four, 45.0f, true, -135.0f}, // facing away, turned to face the viewer
                    {&four, 135.0f, true, 135.0f},    {&four, -45.0f, true, -45.0f},
                    {&two, 45.0f, true, -45.0f}, // 45 turns to -135; -45 is the first of the two nearest
                    {&two, 100.0f, false, 135.0f},
                };
    // Exact float comparison is enough, because the result is one of the listed view angles and
    // not a computed one.
    for (const auto& c : cases) EXPECT_EQ(F::NearestAngle(*c.Views, c.Angle, c.FaceOnUs), c.Expected) << c.Angle << (c.FaceOnUs ? " facing us" : "");
    // An empty list gives NaN, which is not equal even to itself, so callers have to test with
    // isnan instead of comparing.
    EXPECT_TRUE(std::isnan(F::NearestAngle({}, 10.0f, false)));
    // The only view is 180 degrees from the viewer's -135. It is rejected rather than used as the
    // nearest one left.
    const std::vector<float> away = {45.0f};
    EXPECT_TRUE(std::isnan(F::NearestAngle(away, 45.0f, true))) << "no view faces the viewer";
}

TEST(IsoFacingTest, AnglesAndTheirTests) {
    struct Case {
        float A, B, Delta;
    };
    // The result is the signed shortest turn from A to B. From 170 to -170 it crosses the seam and
    // gives 20, not -340, and a half turn comes out as 180, not -180.
    for (const auto& c : {Case{0, 90, 90}, Case{90, 0, -90}, Case{170, -170, 20}, Case{-170, 170, -20}, Case{0, 540, 180}, Case{10, 10, 0}})
        EXPECT_FLOAT_EQ(F::DeltaAngle(c.A, c.B), c.Delta) << c.A << " to " << c.B;
    EXPECT_FLOAT_EQ(F::AngleOf(1, 1), 45.0f);
    EXPECT_FLOAT_EQ(F::AngleOf(-1, -1), -135.0f);
    EXPECT_TRUE(F::IsFacedToUsAngle(-135.0f));
    EXPECT_TRUE(F::IsFacedToUsAngle(135.0f)); // exactly 90 away
    EXPECT_FALSE(F::IsFacedToUsAngle(45.0f));
    // 1e-7 is more than half the float step above 1, so the sum is the next float and the two
    // arguments really differ.
    EXPECT_TRUE(F::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(F::Approximately(1.0f, 1.001f));
}

class IsoViewByDirectionTest : public TestWorld {
protected:
    std::shared_ptr<G::IsoViewByDirection> MakeView(bool facedOnUs, float startAngle) {
        Root = Engine::GameObject::Create("Courier");
        Iso = Root->AddComponent<Engine::Iso::IsoObject>();
        auto view = Root->AddComponent<G::IsoViewByDirection>();
        view->alwaysFacedOnUs = facedOnUs;
        view->startAngle = startAngle;
        // Sprites are stored in the order of these angles, and Shown() pairs them by index with
        // its own list. Change both together.
        for (const float angle : {-135.0f, -45.0f, 45.0f, 135.0f}) {
            auto child = Engine::GameObject::Create("View" + std::to_string(static_cast<int>(angle)), Root.get());
            child->SetActive(false);
            Sprites.push_back(child->AddComponent<Engine::Iso::IsoSprite>());
            view->objectByAngle.emplace_back(angle, child);
        }
        return view;
    }
    // The angles whose views draw.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        const int angles[] = {-135, -45, 45, 135};
        for (std::size_t i = 0; i < Sprites.size(); ++i)
            if (Sprites[i]->Enabled()) shown.push_back(angles[i]);
        return shown;
    }

    std::shared_ptr<Engine::GameObject> Root;
    std::shared_ptr<Engine::Iso::IsoObject> Iso;
    std::vector<std::shared_ptr<Engine::Iso::IsoSprite>> Sprites;
};

TEST_F(IsoViewByDirectionTest, TheViewFollowsTheMovementUnlessForced) {
    auto view = MakeView(false, 45.0f);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<int>{45})) << "the start facing is forced";
    // A move along -135, directly opposite to the shown view, so a forced facing that leaked would
    // be visible.
    Iso->SetPositionXY({-1, -1});
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<int>{45})) << "forced: movement does not turn it";
    view->SetForcedDirection(std::nullopt);
    Iso->SetPositionXY({-1, 1}); // moving along +y: 90, nearest 45 then 135 (45 listed first)
    Frames(1);
    EXPECT_EQ(view->ShownAngle(), 45.0f);
    // The step is (-1, 0.5), which lies about 18 degrees from 135 and 108 from 45.
    Iso->SetPositionXY({-2, 1.5f}); // about 153
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<int>{135}));
    Frames(1); // standing still keeps the view
    EXPECT_EQ(Shown(), (std::vector<int>{135}));
    // Forcing a direction takes effect at once; no frame runs before the check.
    view->SetForcedDirection(-90.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{-135})) << "a tie goes to the first listed view";
}

TEST_F(IsoViewByDirectionTest, StandingStillItTurnsToTheViewer) {
    auto view = MakeView(true, 45.0f);
    Frames(1);
    // The forced start angle wins over alwaysFacedOnUs, so the view faces away until the force is
    // cleared.
    EXPECT_EQ(view->ShownAngle(), 45.0f);
    EXPECT_FALSE(view->IsFacedToUs());
    view->SetForcedDirection(std::nullopt);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<int>{-135}));
    EXPECT_TRUE(view->IsFacedToUs());
}

} // namespace
} // namespace QuarvelTest
