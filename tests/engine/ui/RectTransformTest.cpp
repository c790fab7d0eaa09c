/*
 * Checks how anchors, pivot, size, scale, rotation and parents become world rectangles, and how
 * world positions are turned back into local ones. Each test builds rectangles under a root
 * canvas, forces a canvas update so that the canvas takes the size of the screen, and compares the
 * results with numbers worked out by hand. World units are screen pixels, with the origin at the
 * lower left and y pointing up. The last test changes the screen for each case to check the canvas
 * scaler.
 */
#include "UiTestSupport.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class RectTransformTest : public UiTest::UiFixture {
protected:
    void SetUp() override { Screen::SetSize(1000, 2000); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    auto canvas = MakeCanvas();
    Canvas::ForceUpdateCanvases();
    auto rect = RectTransform::Of(*canvas);
    const auto corners = rect->GetWorldCorners();
    // Corner 0 is the lower left one and corner 2 the one diagonally opposite.
    ExpectNear(corners[0].XY(), {0, 0});
    ExpectNear(corners[2].XY(), {1000, 2000});
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        // The size is added to the span between the anchors: it is the size itself where they
        // coincide, and a negative one leaves margins where they lie apart.
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expectedWorld;
    };
    // In the stretched case 1000 - 40 = 960 and 2000 - 100 = 1900, which leaves margins of 20 and
    // 50. In the top left case the pivot is the upper corner, so the top lies at 2000 - 20 = 1980
    // and the bottom at 1930. With the pivot at the right, the right edge lies at 995 and the left
    // one at 895.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1930, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 960, 1900}},
        {"bottom stripe", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, {0, 30, 1000, 200}},
        {"pivot at the right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {100, 100}, {895, 950, 100, 100}},
    };
    auto canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rectangles of earlier cases stay under the canvas; no layout group arranges them, so
        // they do not move this one.
        auto object = MakeRect(*canvas, c.name, c.position, c.size);
        auto rect = RectTransform::Of(*object);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        Canvas::ForceUpdateCanvases();
        const Rect world = rect->WorldRect();
        EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3f);
        EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3f);
        EXPECT_NEAR(world.width, c.expectedWorld.width, 1e-3f);
        EXPECT_NEAR(world.height, c.expectedWorld.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, LocalPositionFollowsTheAnchorReference) {
    auto canvas = MakeCanvas();
    auto object = MakeRect(*canvas, "a", {0, 0}, {100, 100});
    auto rect = RectTransform::Of(*object);
    rect->SetAnchors({0, 0}, {0, 0});
    Canvas::ForceUpdateCanvases();
    // The parent's pivot is its centre: the lower left anchor lies at (-500, -1000).
    rect->SetLocalPosition({0, 0, 0});
    // The anchored position counts from the anchor, not from the parent's pivot, and is right at
    // once, without another canvas update.
    ExpectNear(rect->AnchoredPosition(), {500, 1000});
    ExpectNear(rect->Position().XY(), {500, 1000});
    rect->SetPosition({100, 200, 0});
    // The anchor lies at the world origin, so world and anchored positions agree.
    ExpectNear(rect->AnchoredPosition(), {100, 200});
}

TEST_F(RectTransformTest, ScaleAndRotationReachWorldCornersAndBack) {
    auto canvas = MakeCanvas();
    auto parent = MakeRect(*canvas, "parent", {0, 0}, {200, 200});
    auto parentRect = RectTransform::Of(*parent);
    parentRect->SetLocalScale({2, 2, 1});
    parentRect->SetLocalRotationZ(90);
    auto child = MakeRect(*parent, "child", {10, 0}, {20, 10});
    auto rect = RectTransform::Of(*child);
    Canvas::ForceUpdateCanvases();
    // (10, 0) turned a quarter left and doubled lands 20 above the screen centre.
    ExpectNear(rect->Position().XY(), {500, 1020});
    // The 20 x 10 child doubles to 40 x 20, and the quarter turn swaps its width and height.
    const Rect world = rect->WorldRect();
    EXPECT_NEAR(world.width, 20, 1e-3f);
    EXPECT_NEAR(world.height, 40, 1e-3f);
    const auto local = rect->ScreenPointToLocalPoint({500, 1020});
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {0, 0});
    // The rectangle spans 490 to 510 across and 1000 to 1040 up, so this point is inside and the
    // next one, at x 520, is not.
    EXPECT_TRUE(rect->ContainsScreenPoint({495, 1030}));
    EXPECT_FALSE(rect->ContainsScreenPoint({520, 1020}));
    // A scale of zero cannot be inverted, so the conversion has to return no value instead of
    // dividing by zero.
    parentRect->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rect->ScreenPointToLocalPoint({500, 1020}).has_value());
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacement) {
    auto canvas = MakeCanvas();
    auto a = MakeRect(*canvas, "a", {-200, 0}, {100, 100});
    auto b = MakeRect(*canvas, "b", {300, 100}, {100, 100});
    RectTransform::Of(*b)->SetLocalScale({0.5f, 0.5f, 1});
    auto item = MakeRect(*a, "item", {10, 10}, {10, 10});
    auto rect = RectTransform::Of(*item);
    Canvas::ForceUpdateCanvases();
    const Vector2 before = rect->Position().XY();
    rect->SetParent(b.get(), true);
    EXPECT_EQ(item->Parent(), b.get());
    ExpectNear(rect->Position().XY(), before);
    // Under b, which is scaled by half, the item's local scale has to become 2 for its world scale
    // to stay 1.
    EXPECT_NEAR(rect->LossyScale().x, 1.0f, 1e-4f);
    // Without keeping the world placement the local values stay: (-980, -180) from b's centre.
    const Vector2 local = rect->LocalPosition().XY();
    // The item stood at (310, 1010) and b's centre is (800, 1100); the difference (-490, -90) is
    // divided by b's scale of 0.5.
    ExpectNear(local, {-980, -180});
    rect->SetParent(a.get(), false);
    ExpectNear(rect->LocalPosition().XY(), local);
    // The parent a is not scaled, so the offset counts in full from its centre at (300, 1000).
    ExpectNear(rect->Position().XY(), Vector2{300, 1000} + local);
}

TEST_F(RectTransformTest, CanvasScalerMatchesTheReferenceResolution) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // Match 0 takes the ratio of the widths, match 1 that of the heights. Halfway, the ratios 2
    // and 0.5 give 1, their geometric mean; a plain average would give 1.25.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},
        {{2160, 1920}, 0, 2.0f},
        {{2160, 1920}, 1, 1.0f},
        {{2160, 960}, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.screen.x, c.screen.y);
        auto canvasObject = MakeCanvas();
        auto scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(c.match);
        Canvas::ForceUpdateCanvases();
        auto canvas = canvasObject->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
        const Rect world = RectTransform::Of(*canvasObject)->WorldRect();
        // Whatever the factor, the canvas must still cover the whole screen in world units.
        EXPECT_NEAR(world.width, c.screen.x, 1e-2f);
        EXPECT_NEAR(world.height, c.screen.y, 1e-2f);
        // Removes this case's canvas at once, so that the next forced update does not reach it.
        Object::DestroyImmediate(canvasObject.get());
    }
}

} // namespace
