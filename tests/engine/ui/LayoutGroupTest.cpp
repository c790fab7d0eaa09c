/*
 * Compares the geometry produced by layout groups, the content size fitter, the text measurer and
 * image fills with numbers worked out by hand. The layout tests put a panel on a 1000 x 2000
 * screen, set the options of a group, add children and read the world rectangles after a layout
 * pass. That pass has to follow the last change: most tests force it, while the last one leaves it
 * to ordinary frames. The measurer and fill tests call the code directly and need no scene.
 */
#include "UiTestSupport.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

#include <fmt/format.h>

#include <cmath>

using namespace Engine;
using namespace Engine::UI;

namespace {

class LayoutGroupTest : public UiTest::UiFixture {
protected:
    void SetUp() override { Screen::SetSize(1000, 2000); }

    // A panel of 300 x 200 at the screen centre: its lower left corner is (350, 900).
    std::shared_ptr<GameObject> MakePanel() {
        canvas = MakeCanvas();
        return MakeRect(*canvas, "Panel", {0, 0}, {300, 200});
    }
    static Rect WorldOf(const std::shared_ptr<GameObject>& object) { return RectTransform::Of(*object)->WorldRect(); }

    std::shared_ptr<GameObject> canvas;
};

TEST_F(LayoutGroupTest, HorizontalLayoutPlacesFixedChildrenByAlignment) {
    auto panel = MakePanel();
    auto layout = panel->AddComponent<HorizontalLayoutGroup>();
    // With control and forced expansion off on both axes, the children keep their own sizes and
    // the alignment alone decides where the block goes.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(10);
    layout->SetPadding({5, 5, 5, 5});
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto a = MakeRect(*panel, "a", {}, {50, 40});
    auto b = MakeRect(*panel, "b", {}, {70, 20});
    // An inactive child takes no part: 500 more units would shift both neighbours and raise the
    // preferred width.
    auto hidden = MakeRect(*panel, "hidden", {}, {500, 500});
    hidden->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // 50 + 10 + 70 = 130 centred in 300: starting 85 from the left.
    EXPECT_FLOAT_EQ(WorldOf(a).x, 350 + 85);
    EXPECT_FLOAT_EQ(WorldOf(b).x, 350 + 85 + 60);
    // The padding leaves 190 of the height: a starts at 5 + (190 - 40) / 2 = 80 and b at 5 + (190
    // - 20) / 2 = 90.
    EXPECT_FLOAT_EQ(WorldOf(a).y, 900 + 80);
    EXPECT_FLOAT_EQ(WorldOf(b).y, 900 + 90);
    // Both widths, the spacing and the padding at either side: 50 + 70 + 10 + 5 + 5.
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 140);
}

TEST_F(LayoutGroupTest, VerticalLayoutSharesSpaceByFlexibleSizes) {
    auto panel = MakePanel();
    auto layout = panel->AddComponent<VerticalLayoutGroup>();
    // Forced expansion would give both children a share of the spare height; without it the
    // flexible sizes decide.
    layout->SetChildForceExpandHeight(false);
    auto top = MakeRect(*panel, "top", {}, {0, 0});
    auto topElement = top->AddComponent<LayoutElement>();
    topElement->SetPreferredHeight(50);
    auto rest = MakeRect(*panel, "rest", {}, {0, 0});
    auto restElement = rest->AddComponent<LayoutElement>();
    restElement->SetPreferredHeight(20);
    // The spare height is 200 - 50 - 20 = 130. Only this child is flexible, so it takes all of it
    // and ends at 150, while top stays at 50.
    restElement->SetFlexibleHeight(1);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(WorldOf(top).height, 50);
    EXPECT_FLOAT_EQ(WorldOf(top).YMax(), 1100);
    EXPECT_FLOAT_EQ(WorldOf(rest).height, 150);
    EXPECT_FLOAT_EQ(WorldOf(rest).y, 900);
    // Width is controlled and force-expanded to the panel.
    EXPECT_FLOAT_EQ(WorldOf(rest).width, 300);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    auto panel = MakePanel();
    auto grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({0, 10});
    // Three columns for five cells make two rows, the second holding cells 3 and 4.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<std::shared_ptr<GameObject>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(*panel, fmt::format("c{}", i), {}, {1, 1}));
    Canvas::ForceUpdateCanvases();
    // Rows are filled downwards from the panel's top at 1100: the first lies at 1100 - 50 = 1050,
    // the second a cell and a spacing lower at 990.
    EXPECT_EQ(WorldOf(cells[0]), (Rect{350, 1050, 100, 50}));
    EXPECT_EQ(WorldOf(cells[2]), (Rect{550, 1050, 100, 50}));
    EXPECT_EQ(WorldOf(cells[3]), (Rect{350, 990, 100, 50}));
    // Two rows of 50 and one spacing of 10.
    EXPECT_FLOAT_EQ(grid->MinHeight(), 110);

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Canvas::ForceUpdateCanvases();
    // Filling now starts at the right edge: 350 + 300 - 100 = 550.
    EXPECT_FLOAT_EQ(WorldOf(cells[0]).x, 550);
}

TEST_F(LayoutGroupTest, ContentSizeFitterWrapsATextAtItsWidth) {
    // Fixed metrics keep the expected sizes independent of any real font: a character is half the
    // font size wide and a line as high as the font size.
    TextMeasurer::Set(std::make_shared<FixedTextMeasurer>(0.5f, 1.0f));
    auto panel = MakePanel();
    auto label = MakeRect(*panel, "Label", {}, {100, 10});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(20); // 10 per character, 20 per line
    text->SetText("aaaa bbbb ccc");
    auto fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    // The preferred width ignores the label's own width of 100: 13 characters of 10 each.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 130);
    // Nine characters take 90 and fit into 100; the next word would make 130, so it wraps and the
    // space at the break is dropped.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"aaaa bbbb", "ccc"}));
    EXPECT_FLOAT_EQ(RectTransform::Of(*label)->Size().y, 40);

    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RectTransform::Of(*label)->Size().x, 130);
    // The width is fitted before the height: at 130 the text needs a single line, so one pass
    // brings the height down from 40 to 20.
    EXPECT_FLOAT_EQ(RectTransform::Of(*label)->Size().y, 20);
}

TEST(FixedTextMeasurerTest, CountsCodePointsAndBreaksLines) {
    const FixedTextMeasurer measurer(0.5f, 1.0f);
    struct Case {
        const char* text;
        // Zero sets no limit, so that a line ends just at a newline.
        float width;
        std::vector<std::string> lines;
    };
    // At 10 per character a width of 40 holds four, so a word of ten letters without a space is
    // cut into 4, 4 and 2.
    const Case cases[] = {
        {"", 0, {}},
        {"héllo wörld", 0, {"héllo wörld"}},
        {"héllo wörld", 60, {"héllo", "wörld"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"one\ntwo", 0, {"one", "two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings settings;
        settings.FontSize = 20;
        settings.MaxWidth = c.width;
        const auto metrics = measurer.Measure(c.text, settings);
        EXPECT_EQ(metrics.Lines, c.lines);
        EXPECT_FLOAT_EQ(metrics.Size.y, 20.0f * static_cast<float>(c.lines.size()));
    }
    // A byte that is not valid UTF-8 counts as one code point and does not swallow the letter
    // after it. The literal is split because a is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    EXPECT_EQ(Engine::Utf8::Decode("\xff"
                                   "a")
                  .size(),
              2u);
}

TEST(ImageFillTest, FillPolygonsCoverTheFilledShare) {
    const Rect r{0, 0, 100, 100};
    // The shoelace sum over neighbouring points; taking the absolute value makes the winding
    // direction irrelevant, and an empty polygon gives 0.
    auto area = [](const std::vector<Vector2>& p) {
        float sum = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Vector2 a = p[i], b = p[(i + 1) % p.size()];
            sum += a.x * b.y - b.x * a.y;
        }
        return std::fabs(sum) / 2;
    };
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float expectedArea;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 3000}, {FillMethod::Vertical, 1, true, 0.5f, 5000},   {FillMethod::Radial360, 0, true, 0.25f, 2500},
        {FillMethod::Radial360, 2, false, 0.5f, 5000}, {FillMethod::Radial360, 0, true, 1.0f, 10000}, {FillMethod::Radial180, 0, true, 0.5f, 5000},
        {FillMethod::Radial90, 0, true, 0.5f, 5000},   {FillMethod::Radial90, 0, true, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin);
        EXPECT_NEAR(area(Image::FillPolygon(r, c.method, c.origin, c.clockwise, c.amount)), c.expectedArea, 1.0f);
    }
    // A quarter from the bottom, clockwise, covers the lower left quarter.
    const auto quarter = Image::FillPolygon(r, FillMethod::Radial360, 0, true, 0.25f);
    for (const auto& p : quarter) {
        EXPECT_LE(p.x, 50.001f);
        EXPECT_LE(p.y, 50.001f);
    }
    // Left origin, a third horizontally from the right.
    const auto right = Image::FillPolygon(r, FillMethod::Horizontal, 1, true, 0.25f);
    // A quarter filled from origin 1 covers x from 75 to 100; the check relies on the polygon
    // starting at a point on the left edge of the fill.
    EXPECT_FLOAT_EQ(right[0].x, 75);
}

} // namespace

namespace {

TEST_F(LayoutGroupTest, LayoutsSettleEveryFrame) {
    auto panel = MakePanel();
    auto layout = panel->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandWidth(false);
    auto a = MakeRect(*panel, "a", {}, {100, 10});
    Application::Instance().RunFrames(1);
    auto b = MakeRect(*panel, "b", {}, {100, 10});
    // The order of siblings is the order of placement: b now starts at the panel's left edge, 350,
    // and a follows 100 further on. The frame before had settled with a alone, so this one has to
    // notice both the new child and the move.
    a->SetAsLastSibling();
    Application::Instance().RunFrames(1);
    EXPECT_FLOAT_EQ(RectTransform::Of(*b)->WorldRect().x, 350);
    EXPECT_FLOAT_EQ(RectTransform::Of(*a)->WorldRect().x, 450);
}

} // namespace
