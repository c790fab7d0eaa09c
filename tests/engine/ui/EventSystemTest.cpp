/*
 * Drives taps, drags and keys through the event system and checks who receives them. A tap is
 * tested against the graphics from the topmost down, climbs from the hit object to the nearest
 * ancestor with a handler, and goes to the world handler if no graphic was hit. The driver finds
 * widgets by path, taps at their position and steps frames, since queued input takes effect when a
 * frame runs. Canvas sorting, groups and hit filters change which graphic is hit or whether the
 * click counts.
 */
#include "UiTestSupport.h"

#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

class EventSystemTest : public UiTest::UiFixture {
protected:
    // Fixes the centre at (500, 1000). Positions passed to MakeRect in these tests are offsets
    // from it, so {0, 0} is the middle of the screen.
    void SetUp() override { Screen::SetSize(1000, 2000); }

    // The image gives the button an area that can be hit. A click adds the button's name to the
    // clicks list, which is how tests tell who received it.
    std::shared_ptr<Button> MakeButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        auto object = MakeRect(parent, name, position, size);
        auto image = object->AddComponent<Image>();
        auto button = object->AddComponent<Button>();
        button->SetTargetGraphic(image);
        button->OnClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
    UITestDriver driver;
};

// Takes each tap it is offered and returns true, which the driver reports as a handled tap.
struct RecordingWorld final : IWorldTapHandler {
    std::vector<Vector2> taps;
    bool HandleWorldTap(Vector2 point) override {
        taps.push_back(point);
        return true;
    }
};

TEST_F(EventSystemTest, DrawAndRaycastOrderFollowSortingAcrossNestedCanvases) {
    auto back = MakeCanvas("Back", 0);
    auto front = MakeCanvas("Front", 5);
    // Made first but sorted over "Back": its order is higher.
    auto frontPanel = MakeRect(*front, "Panel", {0, 0}, {200, 200});
    frontPanel->AddComponent<Image>();
    auto backPanel = MakeRect(*back, "Panel", {0, 0}, {200, 200});
    backPanel->AddComponent<Image>();
    // A nested canvas without override draws in its parent's hierarchy order ...
    auto nested = MakeRect(*back, "Nested", {0, 0}, {200, 200});
    nested->AddComponent<Canvas>();
    MakeRect(*nested, "Icon", {0, 0}, {50, 50})->AddComponent<Image>();
    // ... one with override sorting sorts among the root canvases.
    auto popup = MakeRect(*back, "Popup", {0, 0}, {200, 200});
    auto popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(10);
    MakeRect(*popup, "Body", {0, 0}, {100, 100})->AddComponent<Image>();

    // Listed from back to front by sorting order: Back at 0 with Nested in its hierarchy, Front at
    // 5, Popup at 10.
    const std::vector<std::string> expected{"Back/Panel", "Back/Nested/Icon", "Front/Panel", "Back/Popup/Body"};
    EXPECT_EQ(driver.VisibleWidgets(), expected);

    // All four images cover the centre. Hits come in the reverse of the draw order, topmost first.
    const auto hits = RaycastAll({500, 1000});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].Object->Path(), "Back/Popup/Body");
    EXPECT_EQ(hits[3].Object->Path(), "Back/Panel");

    // At -1 the popup falls below Back at 0, which leaves Front at 5 on top.
    popupCanvas->SetSortingOrder(-1);
    EXPECT_EQ(RaycastTop({500, 1000})->Object->Path(), "Front/Panel");
}

TEST_F(EventSystemTest, ClickBubblesToTheNearestAncestorWithAHandler) {
    auto canvas = MakeCanvas();
    MakeButton(*canvas, "Outer", {0, 0}, {400, 400});
    auto inner = MakeButton(*canvas->Find("Outer"), "Inner", {0, 0}, {100, 100});
    // A label over the inner button takes the hit and hands the click up.
    auto label = MakeRect(*inner->GetGameObject(), "Label", {0, 0}, {100, 40});
    label->AddComponent<Text>()->SetText("Play");

    // Naming the label succeeds although Inner handles the click, because Inner is the label's
    // ancestor.
    EXPECT_TRUE(driver.Tap("Canvas/Outer/Inner/Label")) << driver.LastError();
    // The centre of Outer is covered by Inner: the tap reaches Inner, not Outer.
    EXPECT_FALSE(driver.Tap("Canvas/Outer"));
    // Inner appears twice: the driver reported the tap on Outer as failed, but the click was still
    // delivered to the widget on top.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inner", "Inner"}));
    EXPECT_NE(driver.LastError().find("handled by 'Canvas/Outer/Inner'"), std::string::npos) << driver.LastError();

    // Off the inner button the outer one gets it.
    clicks.clear();
    // An offset of 150 lies inside Outer, which reaches 200 from the centre, and outside Inner,
    // which reaches 50.
    EXPECT_TRUE(driver.TapAt({500 + 150, 1000 + 150}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Outer"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockPassAndDisable) {
    auto canvas = MakeCanvas();
    MakeButton(*canvas, "Below", {0, 0}, {300, 300});
    auto cover = MakeRect(*canvas, "Cover", {0, 0}, {600, 600});
    // The half-transparent colour makes no difference to hits: the image still blocks what lies
    // under it.
    cover->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    auto group = cover->AddComponent<CanvasGroup>();

    // A covering image swallows the tap.
    EXPECT_FALSE(driver.Tap("Canvas/Below"));
    EXPECT_TRUE(clicks.empty());

    // A group that lets taps through makes the cover transparent to them.
    group->SetBlocksRaycasts(false);
    EXPECT_TRUE(driver.Tap("Canvas/Below")) << driver.LastError();
    EXPECT_EQ(clicks.size(), 1u);

    // A non-interactable group around the button keeps the tap but ignores the click.
    Object::DestroyImmediate(cover.get());
    auto holder = MakeRect(*canvas, "Holder", {0, 0}, {0, 0});
    auto outerGroup = holder->AddComponent<CanvasGroup>();
    outerGroup->SetInteractable(false);
    outerGroup->SetAlpha(0.5f);
    auto button = MakeButton(*holder, "Inner", {0, 0}, {100, 100});
    auto innerObject = button->GetGameObject()->SharedFromThis();
    auto innerGroup = innerObject->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    EXPECT_FALSE(driver.Tap("Canvas/Holder/Inner"));
    EXPECT_NE(driver.LastError().find("not interactable"), std::string::npos) << driver.LastError();
    // Below still lies under the centre, so an unchanged count also shows that the tap did not
    // fall through to it.
    EXPECT_EQ(clicks.size(), 1u);
    // Alphas multiply up the tree, with the object's own group included: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(innerObject.get()), 0.25f);

    // A group that ignores its parents is interactable on its own.
    innerGroup->SetIgnoreParentGroups(true);
    // Cutting off the parents removes the holder's alpha as well as its block on interaction, so
    // 0.5 remains.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(innerObject.get()), 0.5f);
    EXPECT_TRUE(driver.Tap("Canvas/Holder/Inner")) << driver.LastError();
    EXPECT_EQ(clicks.size(), 2u);

    // A disabled button fails as a finger would.
    button->SetInteractable(false);
    EXPECT_FALSE(driver.Tap("Canvas/Holder/Inner"));
    EXPECT_EQ(clicks.size(), 2u);

    // Group alpha reaches the draw list.
    bool found = false;
    for (const auto& item : CollectDrawItems()) {
        if (item.Path != "Canvas/Holder/Inner") continue;
        found = true;
        EXPECT_FLOAT_EQ(item.Color.a, 0.5f);
    }
    EXPECT_TRUE(found);
}

TEST_F(EventSystemTest, PerPointHitFilterLetsTapsThroughHoles) {
    auto canvas = MakeCanvas();
    MakeButton(*canvas, "Target", {0, 0}, {100, 100});
    auto overlay = MakeRect(*canvas, "Overlay", {0, 0}, {0, 0});
    // Fills the whole canvas, so the zero size given above does not matter.
    RectTransform::Of(*overlay)->Stretch();
    auto blocker = overlay->AddComponent<Image>();
    blocker->SetColor({0, 0, 0, 0.6f});
    int overlayClicks = 0;
    auto overlayButton = overlay->AddComponent<Button>();
    overlayButton->OnClick.AddListener([&] { ++overlayClicks; });
    // A round hole of radius 60 around the screen centre.
    blocker->SetHitFilter([](Vector2 p) { return Vector2::Distance(p, {500, 1000}) > 60; });

    EXPECT_TRUE(driver.Tap("Canvas/Target")) << driver.LastError();
    EXPECT_EQ(clicks.size(), 1u);
    // The offset (45, 45) is about 63.6 from the centre, beyond the radius of 60, yet within the
    // button's half size of 50. The overlay therefore takes it.
    EXPECT_TRUE(driver.TapAt({500 + 45, 1000 + 45})); // inside the button, outside the hole
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(clicks.size(), 1u);

    blocker->SetHitFilter(nullptr);
    EXPECT_FALSE(driver.Tap("Canvas/Target"));
    // The failed tap on Target landed on the overlay, which is now solid everywhere, and counts as
    // its second click.
    EXPECT_EQ(overlayClicks, 2);
}

TEST_F(EventSystemTest, TapsThatHitNoGraphicGoToTheWorld) {
    auto canvas = MakeCanvas();
    MakeButton(*canvas, "Button", {0, 0}, {100, 100});
    auto world = std::make_shared<RecordingWorld>();
    EventSystem::Current().SetWorldTapHandler(world);

    // The button covers x 450 to 550 and y 950 to 1050, so (100, 100) hits no graphic.
    EXPECT_TRUE(driver.TapAt({100, 100}));
    ASSERT_EQ(world->taps.size(), 1u);
    EXPECT_EQ(world->taps[0], (Vector2{100, 100}));

    // A graphic over the point keeps the tap; a drag is no tap.
    EXPECT_TRUE(driver.TapAt({500, 1000}));
    driver.Drag({100, 100}, {300, 100});
    EXPECT_EQ(world->taps.size(), 1u);

    // A handler that is gone is forgotten.
    world.reset();
    EXPECT_FALSE(driver.TapAt({100, 100}));
}

TEST_F(EventSystemTest, PressAndReleaseOnDifferentButtonsIsNoClick) {
    auto canvas = MakeCanvas();
    MakeButton(*canvas, "A", {-200, 0}, {100, 100});
    MakeButton(*canvas, "B", {200, 0}, {100, 100});
    auto& events = EventSystem::Current();
    // Down on the centre of A and up on the centre of B, both handled in one frame. A click needs
    // press and release to belong to the same button.
    events.QueuePointerDown({300, 1000});
    events.QueuePointerUp({700, 1000});
    driver.StepFrames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, BackKeyAndTouchFlagsLastOneFrame) {
    auto& events = EventSystem::Current();
    events.QueueBackKeyDown();
    driver.StepFrames(1);
    EXPECT_TRUE(events.BackKeyDownThisFrame());
    EXPECT_FALSE(events.BackKeyUpThisFrame());
    // Held is a state rather than a one-frame flag: a key down without a key up leaves it set.
    EXPECT_TRUE(events.BackKeyHeld());
    driver.StepFrames(1);
    EXPECT_FALSE(events.BackKeyUpThisFrame());
    events.QueueBackKeyUp();
    driver.StepFrames(1);
    EXPECT_TRUE(events.BackKeyUpThisFrame());
    driver.StepFrames(1);
    EXPECT_FALSE(events.BackKeyUpThisFrame());

    // Presses and releases the key and returns while the up flag is still set, so a test can read
    // it straight away.
    driver.PressBack();
    EXPECT_TRUE(events.BackKeyUpThisFrame());

    EXPECT_FALSE(events.AnyTouchThisFrame());
    driver.TapAt({10, 10});
    // The flag survives until the next frame, so it can be read after the tap returns.
    EXPECT_TRUE(events.AnyTouchThisFrame());
    driver.StepFrames(1);
    EXPECT_FALSE(events.AnyTouchThisFrame());
}

TEST_F(EventSystemTest, DriverReadsLabelsAndHiddenWidgetsFail) {
    auto canvas = MakeCanvas();
    auto button = MakeButton(*canvas, "Play", {0, 0}, {200, 80});
    auto label = MakeRect(*button->GetGameObject(), "Label", {0, 0}, {200, 80});
    label->AddComponent<Text>()->SetText("Jouer ▶");
    // The path names the button, and the text comes from its child label. A path that matches
    // nothing gives an empty optional instead of an empty string.
    EXPECT_EQ(driver.LabelText("Canvas/Play"), "Jouer ▶");
    EXPECT_FALSE(driver.LabelText("Canvas/Nothing").has_value());
    EXPECT_FALSE(driver.LabelTerm("Canvas/Play").has_value());

    button->GetGameObject()->SetActive(false);
    // An inactive widget is still found by its path, which is why the error can say that it is not
    // active.
    EXPECT_FALSE(driver.Tap("Canvas/Play"));
    EXPECT_NE(driver.LastError().find("not active"), std::string::npos);
    EXPECT_FALSE(driver.Tap("Canvas/Missing"));
    EXPECT_FALSE(driver.IsVisible("Canvas/Play"));
    EXPECT_TRUE(clicks.empty());
}

} // namespace

namespace {

TEST_F(EventSystemTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto canvas = MakeCanvas();
    auto group = canvas->AddComponent<ToggleGroup>();
    std::vector<std::shared_ptr<Toggle>> toggles;
    for (int i = 0; i < 2; ++i) {
        auto object = MakeRect(*canvas, i == 0 ? "Music" : "Sound", {i == 0 ? -200.0f : 200.0f, 0}, {100, 100});
        object->AddComponent<Image>();
        auto check = MakeRect(*object, "Check", {}, {50, 50})->AddComponent<Image>();
        // The check mark covers the middle of the toggle, so it is taken out of hit tests and the
        // tap lands on the toggle's own image.
        check->SetRaycastTarget(false);
        auto toggle = object->AddComponent<Toggle>();
        toggle->SetGraphic(check);
        toggles.push_back(toggle);
    }
    std::vector<bool> changes;
    toggles[0]->OnValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // A new toggle starts on, so the first tap turns it off, hides its check mark and reports
    // false once.
    EXPECT_TRUE(driver.Tap("Canvas/Music")) << driver.LastError();
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(driver.IsVisible("Canvas/Music/Check"));
    EXPECT_EQ(changes, (std::vector<bool>{false}));

    // Music is off and Sound is on when they join the group, so the next tap on Music has to turn
    // Sound off.
    toggles[0]->SetGroup(group);
    toggles[1]->SetGroup(group);
    EXPECT_TRUE(driver.Tap("Canvas/Music"));
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());
    // The only toggle on stays on.
    EXPECT_TRUE(driver.Tap("Canvas/Music"));
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(driver.Tap("Canvas/Sound"));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
}

} // namespace
