/*
 * Checks that holes are cut out of a rectangle and out of the images that ask for it.
 * CutOutPolygons returns the remaining area as convex parts, which the tests verify by total area
 * and by testing single points, so they do not depend on how the area is split. The drawing test
 * then follows a HoleMask from its canvas into the draw items and on to the frame's polygon
 * commands.
 */
#include "UiTestSupport.h"

#include "engine/DrawList.h"
#include "engine/FrameDrawList.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <limits>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Uses the shoelace formula, which gives twice the signed area. The absolute value at the end
// makes the winding direction irrelevant, and the modulo joins the last point to the first. An
// empty list gives 0.
float PolygonArea(const std::vector<Vector2>& points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Adds the parts without looking for overlaps, so parts that covered the same spot twice would
// make the sum too large and fail the area checks.
float TotalArea(const std::vector<std::vector<Vector2>>& parts) {
    float sum = 0;
    for (const auto& part : parts) sum += PolygonArea(part);
    return sum;
}

// The corners run (x, y), (x, y + h), (x + w, y + h), (x + w, y). The hole is the ellipse that
// fits inside the box, not the box itself.
HoleCorners Box(float x, float y, float w, float h) { return {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}}; }

// Whether a point is covered by one of the parts (convex, either winding).
bool Covered(const std::vector<std::vector<Vector2>>& parts, Vector2 p) {
    for (const auto& part : parts) {
        bool pos = false, neg = false;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const Vector2 a = part[i], b = part[(i + 1) % part.size()];
            // The sign tells on which side of the edge the point lies. A point inside a convex
            // part is on the same side of all edges, so finding both signs puts it outside. Values
            // within 0.001 of zero count for neither side, so a point on an edge is covered.
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if (cross > 1e-3f) pos = true;
            if (cross < -1e-3f) neg = true;
        }
        if (!(pos && neg)) return true;
    }
    return false;
}

constexpr float Pi = 3.14159265f;
const float NaN = std::numeric_limits<float>::quiet_NaN();

struct CutCase {
    const char* Name;
    std::vector<HoleCorners> Holes;
    float CutArea; // expected area removed from the 1000 x 800 rectangle
};

TEST(CutOutPolygons, TheDrawnPartsAreTheRectangleLessTheEllipses) {
    const Rect rect{0, 0, 1000, 800};
    // A 200 by 200 box holds a circle of radius 100, and a 400 by 200 box an ellipse with half
    // axes 200 and 100. The box starting at x = -100 is centred on the left edge, so half its
    // circle is cut. Boxes without area or with a NaN remove nothing.
    const std::vector<CutCase> cases = {
        {"no hole", {}, 0},
        {"one circle", {Box(100, 100, 200, 200)}, Pi * 100 * 100},
        {"an ellipse", {Box(400, 300, 400, 200)}, Pi * 200 * 100},
        {"two apart", {Box(100, 100, 200, 200), Box(600, 400, 200, 200)}, 2 * Pi * 100 * 100},
        {"half outside", {Box(-100, 300, 200, 200)}, Pi * 100 * 100 / 2},
        {"no width", {Box(100, 100, 0, 200)}, 0},
        {"no height", {Box(100, 100, 200, 0)}, 0},
        {"not a number", {Box(NaN, 100, 200, 200)}, 0},
        {"beside the rectangle", {Box(1200, 100, 200, 200)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto parts = CutOutPolygons(rect, c.Holes);
        const float drawn = TotalArea(parts);
        const float expected = rect.width * rect.height - c.CutArea;
        // Curves are drawn with straight edges, so the area is slightly off. For one circle about
        // 768584 is expected, and 0.4 % plus 1 allows roughly 3075 either way.
        EXPECT_NEAR(drawn, expected, expected * 0.004f + 1.0f);
        for (const auto& part : parts) {
            // A NaN in a hole must not reach the points that get drawn.
            for (const auto& p : part) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

TEST(CutOutPolygons, OverlappingHolesCutTheirUnionAndThePointsInsideStayOpen) {
    const Rect rect{0, 0, 1000, 800};
    // Two circles of radius 150 with centres at (250, 250) and (400, 250), so each passes through
    // the other's centre.
    const auto parts = CutOutPolygons(rect, {Box(100, 100, 300, 300), Box(250, 100, 300, 300)});
    EXPECT_FALSE(Covered(parts, {250, 250})) << "the middle of the first";
    EXPECT_FALSE(Covered(parts, {400, 250})) << "the middle of the second";
    EXPECT_FALSE(Covered(parts, {325, 250})) << "where they overlap";
    // This point lies inside the box but about 205 from the centre, so it stays covered.
    EXPECT_TRUE(Covered(parts, {105, 105})) << "a corner of the first's box";
    EXPECT_TRUE(Covered(parts, {900, 700}));
    // Each circle is pi*150^2; the lens they share is counted once.
    const float r = 150, d = 150;
    // The area shared by two equal circles: with r and d both 150 it is about 27638. The union is
    // then 141372 - 27638 = 113734, which leaves about 686266 of the rectangle.
    const float lens = 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d);
    EXPECT_NEAR(TotalArea(parts), 1000 * 800 - (2 * Pi * r * r - lens), 1500.0f) << "within 0.2 %";
}

class HoleMaskDrawTest : public UiTest::UiFixture {
protected:
    void SetUp() override { Screen::SetSize(1000, 2000); }
};

TEST_F(HoleMaskDrawTest, OnlyImagesThatTakeHolesAreCutAndOnlyByEnabledMasksOfTheirCanvas) {
    auto canvas = MakeCanvas("Overlay", 5);
    auto dim = MakeRect(*canvas, "Dim", {0, 0}, {1000, 2000});
    auto dimImage = dim->AddComponent<Image>();
    dimImage->SetCutByHoles(true);
    auto plain = MakeRect(*canvas, "Plain", {0, 0}, {1000, 2000});
    plain->AddComponent<Image>();
    auto hole = MakeRect(*canvas, "Hole", {100, 200}, {300, 100});
    auto mask = hole->AddComponent<HoleMask>();
    auto hidden = MakeRect(*canvas, "Hidden", {-300, -300}, {100, 100});
    hidden->AddComponent<HoleMask>();
    // An inactive mask must not cut, so Dim is expected to have one hole and not two.
    hidden->SetActive(false);
    auto other = MakeCanvas("Other", 1);
    // This mask overlaps Dim on screen but belongs to another canvas, so it leaves Dim alone.
    MakeRect(*other, "Elsewhere", {0, 0}, {100, 100})->AddComponent<HoleMask>();
    Application::Instance().RunFrames(1);

    // Returns a copy, because the list of items is collected anew for each call and is gone when
    // the loop ends. A missing path is reported as a failure and gives an empty item.
    auto itemOf = [](const std::string& path) {
        for (auto& item : CollectDrawItems()) {
            if (item.Path == path) return item;
        }
        ADD_FAILURE() << "no item " << path;
        return DrawItem{};
    };
    const auto cut = itemOf("Overlay/Dim");
    ASSERT_EQ(cut.Holes.size(), 1u);
    // The hole's centre is at (600, 1200). Taking off half its size, 150 and 50, gives its first
    // corner (450, 1150).
    EXPECT_FLOAT_EQ(cut.Holes[0][0].x, 500 + 100 - 150);
    EXPECT_FLOAT_EQ(cut.Holes[0][0].y, 1000 + 200 - 50);
    EXPECT_TRUE(itemOf("Overlay/Plain").Holes.empty());

    // The frame's commands draw the cut image as flat parts around the hole.
    auto commands = [] {
        std::size_t parts = 0;
        for (const auto& command : CollectFrameDrawList().Commands) parts += command.Fill == ShapeFill::Polygon ? 1 : 0;
        return parts;
    };
    // The exact number depends on how the curve is divided, so the test just asks for clearly more
    // than a few parts.
    EXPECT_GT(commands(), 10u);
    mask->SetEnabled(false);
    EXPECT_TRUE(itemOf("Overlay/Dim").Holes.empty());
    // Without a hole the image is no longer drawn as polygons, so the count falls to zero.
    EXPECT_EQ(commands(), 0u);
}

} // namespace
