/*
 * Drives a list of ten buttons by simulated input and checks where its content ends up and which
 * buttons were clicked. The content's anchored y is the distance scrolled: 0 shows the top of the
 * list and 700 its end. Tests set the normalized position or drag with the driver, then step
 * frames or seconds where drawing, inertia or the spring needs time. Screen y points up, so
 * dragging upwards leads towards the later items.
 */
#include "UiTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

// A vertical list: a 200 x 300 viewport at the screen centre over a 200 x 1000 content whose top
// starts at the viewport's top.
class ScrollRectTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 2000);
        auto canvas = MakeCanvas();
        auto scrollObject = MakeRect(*canvas, "Scroll", {0, 0}, {200, 300});
        scrollObject->AddComponent<Image>();
        scroll = scrollObject->AddComponent<ScrollRect>();
        auto viewport = MakeRect(*scrollObject, "Viewport", {0, 0}, {0, 0});
        RectTransform::Of(*viewport)->Stretch();
        auto contentObject = MakeRect(*viewport, "Content", {0, 0}, {0, 1000});
        content = RectTransform::Of(*contentObject);
        // The content hangs from the viewport's top edge by its own top edge, which makes its
        // anchored y equal to the distance scrolled.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetViewport(RectTransform::Of(*viewport));
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        for (int i = 0; i < 10; ++i) {
            // Items are 90 high with centres 100 apart, so item i spans 100 * i + 5 to 100 * i +
            // 95 below the content's top.
            auto item = MakeRect(*contentObject, fmt::format("Item{}", i), {0, -50.0f - 100.0f * static_cast<float>(i)}, {180, 90});
            RectTransform::Of(*item)->SetAnchors({0.5f, 1}, {0.5f, 1});
            item->AddComponent<Image>();
            item->AddComponent<Button>()->OnClick.AddListener([this, i] { clicked.push_back(i); });
        }
        // One frame puts everything in place before a test reads a position.
        driver.StepFrames(1);
    }

    std::shared_ptr<ScrollRect> scroll;
    std::shared_ptr<RectTransform> content;
    std::vector<int> clicked;
    UITestDriver driver;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesAndClampsTheContent) {
    // The normalized position runs from 1 at the top to 0 at the end, over 1000 - 300 = 700 units;
    // 0.5 is therefore 350.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 700, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 350, 1e-3f);
    // Values outside 0 to 1 are clamped: -3 acts as 0 and 7 as 1.
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_NEAR(content->AnchoredPosition().y, 700, 1e-3f);
    scroll->SetVerticalNormalizedPosition(7);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingScrollsClampedAndCancelsTheClick) {
    // Without inertia the content stops with the pointer, so the distances can be compared
    // exactly.
    scroll->SetInertia(false);
    // Dragging up by 200 shows the items further down; no item is clicked.
    driver.Drag({500, 1000}, {500, 1200});
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-2f);
    EXPECT_TRUE(clicked.empty());
    // Dragging past the end stops at it.
    driver.Drag({500, 900}, {500, 1800});
    EXPECT_NEAR(content->AnchoredPosition().y, 700, 1e-2f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    // Drags start inside the viewport, which spans 850 to 1150 in y, but may end outside it.
    driver.Drag({500, 1100}, {500, 100});
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-2f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterRelease) {
    driver.Drag({500, 1000}, {500, 1100}, 2);
    const float released = content->AnchoredPosition().y;
    driver.StepSeconds(1);
    EXPECT_GT(content->AnchoredPosition().y, released + 1);
    // The limit holds while the content coasts, not just while it is dragged.
    EXPECT_LE(content->AnchoredPosition().y, 700.001f);
    driver.StepSeconds(10);
    // The comparison is exact: the speed must reach zero and not merely shrink towards it.
    EXPECT_EQ(scroll->Velocity(), Vector2{});
}

TEST_F(ScrollRectTest, ElasticContentSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    scroll->SetInertia(false);
    driver.Drag({500, 1000}, {500, 800});
    // Pulled 200 past the top, the content gives way, but by less than the pointer moved.
    EXPECT_LT(content->AnchoredPosition().y, 0);
    EXPECT_GT(content->AnchoredPosition().y, -200);
    driver.StepSeconds(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, TheViewportClipsDrawingAndTaps) {
    // Items 0 to 2 show in the 300 high viewport; item 3 lies below it.
    EXPECT_TRUE(driver.IsVisible("Canvas/Scroll/Viewport/Content/Item2"));
    // Item 2 ends 295 below the top, item 3 begins at 305.
    EXPECT_FALSE(driver.IsVisible("Canvas/Scroll/Viewport/Content/Item3"));
    EXPECT_FALSE(driver.Tap("Canvas/Scroll/Viewport/Content/Item3"));
    EXPECT_TRUE(driver.Tap("Canvas/Scroll/Viewport/Content/Item1")) << driver.LastError();
    scroll->SetVerticalNormalizedPosition(0);
    // Lets a frame pass so that the tap meets the list at its new position.
    driver.StepFrames(1);
    EXPECT_TRUE(driver.Tap("Canvas/Scroll/Viewport/Content/Item9")) << driver.LastError();
    // The refused tap on item 3 left no entry.
    EXPECT_EQ(clicked, (std::vector<int>{1, 9}));
}

TEST_F(ScrollRectTest, ValueChangesAreReportedOncePerChange) {
    std::vector<float> values;
    scroll->OnValueChanged.AddListener([&](Vector2 v) { values.push_back(v.y); });
    // Lets any report still due from the setup arrive, so that clear removes it.
    driver.StepFrames(1);
    values.clear();
    scroll->SetVerticalNormalizedPosition(0.25f);
    // The second frame would reveal a repeated report of the same change.
    driver.StepFrames(2);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
}

} // namespace
