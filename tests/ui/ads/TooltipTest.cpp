/*
 * Checks where tooltips open, when they close and how their text changes, using openers placed at
 * known screen points. A tap on an opener makes its summoner create a tooltip as a child object,
 * and ScriptOf reaches that tooltip's script for the geometry checks. The next tap starts a
 * fade-out, and the summoner keeps returning the old tooltip until the fade is over, so tests step
 * 0.3 seconds before expecting null. The last test does the same for a sprite inside a line of
 * text, where only part of the label reacts.
 */
#include "engine/EngineBlueprints.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "support/TestWorld.h"
#include "ui/WindowBlueprints.h"
#include "ui/tooltips/RichTextSpriteClickHandler.h"
#include "ui/tooltips/TooltipScript.h"
#include "ui/tooltips/TooltipSummoner.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Engine::Vector2;
using Quarvel::UI::TooltipScript;
using Quarvel::UI::TooltipSummoner;

// A screen-sized canvas (scale 1) with openers placed by hand, and English terms.
class TooltipTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto& localization = Engine::LocalizationManager::Instance();
        localization.LoadAll();
        localization.SetCurrentLanguage("English");
        Engine::RegisterEngineBlueprintComponents();
        Quarvel::UI::RegisterWindowBlueprintComponents();
        Canvas = Engine::GameObject::Create("Canvas");
        Engine::UI::RectTransform::Of(*Canvas);
        Canvas->AddComponent<Engine::UI::Canvas>();
        auto scaler = Canvas->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // At scale 1 a canvas unit is a screen pixel, so the same numbers serve as anchored
        // positions and as tap points.
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        Driver.StepFrames(1);
    }

    // An opener of the given size whose centre sits at the screen point.
    std::shared_ptr<TooltipSummoner> Opener(const char* name, Vector2 centre, Vector2 size = {200.0f, 100.0f}) {
        auto object = Engine::GameObject::Create(name, Canvas.get());
        auto rect = Engine::UI::RectTransform::Of(*object);
        // Both anchors sit in the canvas's lower left corner, so positions count from there and y
        // grows upwards.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta(size);
        object->AddComponent<Engine::UI::Image>()->SetSprite("UI/Panel");
        auto summoner = object->AddComponent<TooltipSummoner>();
        summoner->localeKey = "Tooltips/Coins";
        Driver.StepFrames(1);
        return summoner;
    }
    static std::shared_ptr<TooltipScript> ScriptOf(const TooltipSummoner& summoner) {
        // Null while no tooltip is open, so callers can assert on the script directly.
        auto open = summoner.Tooltip();
        return open ? open->GetComponent<TooltipScript>() : nullptr;
    }

    std::shared_ptr<Engine::GameObject> Canvas;
    Engine::UI::UITestDriver Driver;
};

TEST_F(TooltipTest, ATooltipSitsOnTheScreenSideAwayFromTheEdges) {
    struct Case {
        const char* Name;
        Vector2 Centre;
        bool Below;
        float BoxX; // the box's local x: 0 centred, > 0 moved right, < 0 moved left
    };
    // On a screen 1080 by 1920 the height splits at 960: an opener at 1500 gets its tooltip below,
    // one at 400 above. The side cases are 200 wide, so the one at 100 starts at x 0 and the one
    // at 1000 reaches 1100, and the box has to shift inwards.
    const std::vector<Case> cases = {
        {"upper middle", {540.0f, 1500.0f}, true, 0.0f},
        {"lower middle", {540.0f, 400.0f}, false, 0.0f},
        {"upper left", {100.0f, 1500.0f}, true, 1.0f},
        {"lower right", {1000.0f, 400.0f}, false, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto opener = Opener(c.Name, c.Centre);
        ASSERT_TRUE(Driver.Tap(std::string("Canvas/") + c.Name)) << Driver.LastError();
        auto script = ScriptOf(*opener);
        ASSERT_TRUE(script);
        EXPECT_EQ(script->Below(), c.Below);
        // Below the target the arrow is flipped to point up, and the body's pivot moves to its top
        // edge, so a taller text grows downwards, away from the target.
        EXPECT_EQ(script->arrow->LocalScale().y, c.Below ? -1.0f : 1.0f);
        EXPECT_EQ(script->body->Pivot().y, c.Below ? 1.0f : 0.0f);
        const float x = script->body->LocalPosition().x;
        if (c.BoxX == 0.0f) {
            EXPECT_FLOAT_EQ(x, 0.0f);
        } else {
            // BoxX gives only a direction; the product is positive when both signs agree, whatever
            // the distance.
            EXPECT_GT(x * c.BoxX, 0.0f) << x;
        }
        // The arrow's tip sits on the target's edge that faces the tooltip.
        const float edge = c.Centre.y + (c.Below ? -50.0f : 50.0f);
        EXPECT_NEAR(script->arrow->Position().y, edge, 0.5f);
        EXPECT_EQ(Driver.LabelText(std::string("Canvas/") + c.Name + "/Tooltip/Body/Label").value_or(""),
                  "Coins: earned on levels, spent on upgrades");
        // Fades in on unscaled time.
        Driver.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(script->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
        // The tooltip is a child of the opener and goes with it. Left open, it would still be
        // waiting for the next tap, which belongs to the next case.
        Engine::Object::Destroy(opener->GetGameObject()->SharedFromThis());
        Driver.StepFrames(1);
    }
}

TEST_F(TooltipTest, TheNextTapAnywhereClosesItAndASecondTapOpensNoSecond) {
    auto opener = Opener("Coins", {540.0f, 900.0f});
    ASSERT_TRUE(Driver.Tap("Canvas/Coins")) << Driver.LastError();
    auto first = opener->Tooltip();
    ASSERT_TRUE(first);
    Driver.StepFrames(3);
    ASSERT_EQ(opener->Tooltip(), first) << "the opening tap does not close it";
    // A second tap on the opener closes the open one and opens none meanwhile.
    ASSERT_TRUE(Driver.Tap("Canvas/Coins")) << Driver.LastError();
    // While it fades out the old tooltip still counts as the opener's own, and that is what keeps
    // this tap from opening another.
    EXPECT_EQ(opener->Tooltip(), first);
    EXPECT_TRUE(ScriptOf(*opener)->IsHiding());
    Driver.StepSeconds(0.3);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(opener->Tooltip(), nullptr);
    // With no children left, neither the old tooltip nor an unnoticed second one remains under the
    // opener.
    EXPECT_EQ(Canvas->Find("Coins")->Children().size(), 0u);

    // Opened again, a tap elsewhere closes it; the game's time scale plays no part.
    ASSERT_TRUE(Driver.Tap("Canvas/Coins")) << Driver.LastError();
    // Time stops after the opening and before the closing tap, so the fade-out must finish on
    // unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Driver.TapAt({50.0f, 50.0f});
    Driver.StepSeconds(0.3);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(opener->Tooltip(), nullptr);
}

TEST_F(TooltipTest, NewTextReachesAnOpenTooltipAtOnceAndAClosedOneAtItsNextOpening) {
    auto opener = Opener("Timer", {540.0f, 900.0f});
    auto params = opener->GetGameObject()->AddComponent<Engine::LocalizationParamsManager>();
    params->SetParameterValue("PRETTY", "01:00", false);
    // Without an open tooltip the call only keeps the term and its parameters; the tap below then
    // shows them, with PRETTY filled in as 01:00.
    opener->ForceUpdateText("Advertising/Televisor/WidgetTooltip", params);
    EXPECT_EQ(opener->Tooltip(), nullptr) << "stored only";
    ASSERT_TRUE(Driver.Tap("Canvas/Timer")) << Driver.LastError();
    EXPECT_EQ(Driver.LabelText("Canvas/Timer/Tooltip/Body/Label").value_or(""), "Next video in 01:00");
    params->SetParameterValue("PRETTY", "00:59", false);
    opener->ForceUpdateText("Advertising/Televisor/WidgetTooltip", params);
    EXPECT_EQ(Driver.LabelText("Canvas/Timer/Tooltip/Body/Label").value_or(""), "Next video in 00:59");
    // The opener going away takes its tooltip out of sight.
    auto open = opener->Tooltip();
    opener->GetGameObject()->SetActive(false);
    EXPECT_FALSE(open->ActiveSelf());
    // Back again, the next tap opens a fresh one instead of being blocked by the hidden one.
    opener->GetGameObject()->SetActive(true);
    Driver.StepFrames(1);
    ASSERT_TRUE(Driver.Tap("Canvas/Timer")) << Driver.LastError();
    ASSERT_TRUE(opener->Tooltip());
    // The variable open still holds the old tooltip, so its address cannot be reused and unequal
    // pointers really mean a new object.
    EXPECT_NE(opener->Tooltip(), open);
    EXPECT_TRUE(opener->Tooltip()->ActiveInHierarchy());
}

TEST_F(TooltipTest, ATapOnAnInlineSpriteOrItsMarginOpensTheTooltip) {
    auto object = Engine::GameObject::Create("Rich", Canvas.get());
    auto rect = Engine::UI::RectTransform::Of(*object);
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetAnchoredPosition({540.0f, 900.0f});
    rect->SetSizeDelta({600.0f, 100.0f});
    auto label = object->AddComponent<Engine::UI::Text>();
    // Font size 40 and the rect's width of 600 are repeated in the Layout call below. They have to
    // change together, or the computed corners no longer match the label on screen.
    label->SetFontSize(40);
    const std::string text = R"(Pay <sprite="Icons" name="Crystal"> now)";
    label->SetText(text);
    auto handler = object->AddComponent<Quarvel::UI::RichTextSpriteClickHandler>();
    handler->target = "Icons";
    handler->clickZoneOffsetPx = {5.0f, 5.0f};
    auto summoner = object->AddComponent<Quarvel::UI::RichTextSpriteTooltipSummoner>();
    summoner->localeKey = "Tooltips/Crystals";
    Driver.StepFrames(1);

    // Where the sprite lies on the screen: the label's top left plus its laid-out corners.
    const auto layout = Engine::RichText::Layout(Engine::RichText::Parse(text), 40.0f, 600.0f);
    const Engine::CharacterInfo* sprite = nullptr;
    for (const auto& c : layout.Characters) {
        // The pointer refers into layout.Characters, so layout must stay alive and unchanged for
        // as long as sprite is used.
        if (c.Type == Engine::RichRun::Kind::Sprite) sprite = &c;
    }
    ASSERT_NE(sprite, nullptr);
    // The label is 600 by 100 around (540, 900), which puts its top left at (240, 950). Layout
    // counts y downwards from there, so corner heights are subtracted: a corner at y 40 would lie
    // at 910 on the screen.
    const Vector2 topLeft{540.0f - 300.0f, 900.0f + 50.0f};
    const float left = topLeft.x + sprite->BottomLeft.x;
    const float right = topLeft.x + sprite->TopRight.x;
    const float bottom = topLeft.y - sprite->BottomLeft.y;
    const float middle = (topLeft.y - sprite->TopRight.y + bottom) / 2;
    struct Case {
        const char* Name;
        Vector2 Point;
        bool Opens;
    };
    // With a click margin of 5 pixels, 4 past the sprite's right edge still opens the tooltip and
    // 8 past it does not.
    const std::vector<Case> cases = {
        {"the sprite", {(left + right) / 2, middle}, true},
        {"within the margin", {right + 4.0f, middle}, true},
        {"beyond the margin", {right + 8.0f, middle}, false},
        {"the text before it", {topLeft.x + 5.0f, middle}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Driver.TapAt(c.Point);
        EXPECT_EQ(summoner->Tooltip() != nullptr, c.Opens);
        if (auto open = summoner->Tooltip()) {
            // The tooltip aims at the sprite, not at the tapped point: a tap in the margin gives
            // the same centre, and the width leaves the margin out.
            const auto target = open->GetComponent<TooltipScript>()->TargetCoords();
            EXPECT_NEAR(target.x, (left + right) / 2, 0.5f);
            EXPECT_NEAR(target.width, right - left, 0.5f);
        }
        Driver.StepFrames(2);
        // A tap on an empty spot closes whatever the row opened, and the wait lets it fade.
        // Otherwise the next row's tap would find a tooltip still in the way.
        Driver.TapAt({50.0f, 50.0f});
        Driver.StepSeconds(0.3);
    }
    // A label without a sprite of that set ignores taps.
    label->SetText("Pay now");
    // This is the point that opened the tooltip before; with the sprite gone from the text it
    // finds no element, which the handler reports as index -1.
    Driver.TapAt({(left + right) / 2, middle});
    EXPECT_EQ(summoner->Tooltip(), nullptr);
    EXPECT_EQ(handler->ElementIndex(), -1);
}

} // namespace
} // namespace QuarvelTest
