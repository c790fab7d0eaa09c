/*
 * Checks two layouts that set the children of a panel along the upper half of an ellipse, one in
 * even steps and one from a table of angles. MakePanel builds a canvas, a panel and its children,
 * adds the layout and forces a canvas pass; ExpectAngles then compares where the children ended up
 * with a list of angles in sibling order. A test that needs a second panel shuts the application
 * down before building it.
 */
#include "core/components/SemiEllipseLayout.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

using namespace Engine;
using namespace Engine::UI;
using Quarvel::Utils::ManualSemiEllipseLayout;
using Quarvel::Utils::SemiEllipseLayout;

namespace {

class SemiEllipseLayoutTest : public ::testing::Test {
protected:
    void TearDown() override { Application::Shutdown(); }

    // A panel with n children placed off-centre, so that the layout visibly moves them.
    template <typename Layout>
    std::shared_ptr<Layout> MakePanel(int children) {
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        panel = GameObject::Create("Panel", canvas.get());
        RectTransform::Of(*panel);
        for (int i = 0; i < children; ++i) {
            auto child = GameObject::Create(fmt::format("c{}", i), panel.get());
            auto rect = RectTransform::Of(*child);
            // Anchors and pivot start away from 0.5, so ExpectAngles can tell that the layout
            // resets them as well as moving the child.
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition({7, 7});
        }
        auto layout = panel->AddComponent<Layout>();
        // ExpectAngles repeats these two lengths, so change them together. They differ so that
        // swapped axes would show.
        layout->SemiMajorAxis = 200;
        layout->SemiMinorAxis = 100;
        // The layout pass asks for the layout input.
        Canvas::ForceUpdateCanvases();
        return layout;
    }

    Vector2 LocalOf(int i) const { return RectTransform::Of(panel->Child(static_cast<std::size_t>(i)).get())->LocalPosition().XY(); }

    // Angles run clockwise from the left end of the ellipse: 0 is far left, 90 the top, 180 far
    // right. For 45 degrees x is -200 * 0.7071 = -141.4 and y is 100 * 0.7071 = 70.7.
    void ExpectAngles(const std::vector<float>& degrees) const {
        ASSERT_EQ(panel->ChildCount(), degrees.size());
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            SCOPED_TRACE(i);
            const float r = degrees[i] * 0.017453292f;
            const Vector2 p = LocalOf(static_cast<int>(i));
            EXPECT_NEAR(p.x, -200 * std::cos(r), 1e-3f);
            EXPECT_NEAR(p.y, 100 * std::sin(r), 1e-3f);
            auto rect = RectTransform::Of(panel->Child(i).get());
            EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0.5f}));
            EXPECT_EQ(rect->AnchorMin(), (Vector2{0.5f, 0.5f}));
            EXPECT_EQ(rect->AnchorMax(), (Vector2{0.5f, 0.5f}));
        }
    }

    std::shared_ptr<GameObject> panel;
    UITestDriver driver;
};

// The step is 180 / (n + 1), which keeps both ends of the arc free: three children give 180 / 4 =
// 45.
TEST_F(SemiEllipseLayoutTest, EvenLayoutSpreadsChildrenOverTheUpperHalf) {
    MakePanel<SemiEllipseLayout>(3);
    ExpectAngles({45, 90, 135});
    EXPECT_NEAR(LocalOf(0).x, -0.7071f * 200, 1e-2f);
    EXPECT_NEAR(LocalOf(2).y, 0.7071f * 100, 1e-2f);
}

TEST_F(SemiEllipseLayoutTest, OneChildSitsStraightAbove) {
    MakePanel<SemiEllipseLayout>(1);
    EXPECT_NEAR(LocalOf(0).x, 0, 1e-3f);
    EXPECT_NEAR(LocalOf(0).y, 100, 1e-3f);
    Application::Shutdown();
    MakePanel<ManualSemiEllipseLayout>(1);
    EXPECT_NEAR(LocalOf(0).x, 0, 1e-3f);
    EXPECT_NEAR(LocalOf(0).y, 100, 1e-3f);
}

TEST_F(SemiEllipseLayoutTest, FiveChildrenFollowTheTableOrTheEvenSteps) {
    MakePanel<ManualSemiEllipseLayout>(5);
    // The table's gaps are 21, 19, 19 and 21 degrees, while the even layout below steps by 180 / 6
    // = 30.
    ExpectAngles({50, 71, 90, 109, 130});
    Application::Shutdown();
    MakePanel<SemiEllipseLayout>(5);
    ExpectAngles({30, 60, 90, 120, 150});
}

// Six children get no angles from the manual layout, so they keep the (7, 7) from MakePanel
// through the forced pass and a further frame.
TEST_F(SemiEllipseLayoutTest, ManualLayoutLeavesSixChildrenAlone) {
    MakePanel<ManualSemiEllipseLayout>(6);
    driver.StepFrames(1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(RectTransform::Of(panel->Child(static_cast<std::size_t>(i)).get())->AnchoredPosition(), (Vector2{7, 7}));
}

TEST_F(SemiEllipseLayoutTest, TheLayoutPassFollowsSiblingChanges) {
    MakePanel<ManualSemiEllipseLayout>(2);
    ExpectAngles({75, 105});
    auto extra = GameObject::Create("c2", panel.get());
    RectTransform::Of(*extra);
    // The order becomes c1, c2, c0. Angles go by sibling index, not by creation, so c0 now takes
    // the last one, 115.
    panel->Child(0)->SetAsLastSibling();
    driver.StepFrames(1);
    Canvas::ForceUpdateCanvases();
    ExpectAngles({65, 90, 115});
    EXPECT_EQ(panel->Child(2)->Name(), "c0");
}

} // namespace
