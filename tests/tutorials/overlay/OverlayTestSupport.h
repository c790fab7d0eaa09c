#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "support/TestWorld.h"
#include "tutorials/overlay/GraphicRaycastsBlocker.h"
#include "tutorials/overlay/Talker.h"
#include "tutorials/overlay/TutorFingerView.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <memory>
#include <string>

namespace OverlayTest {

// The shipped overlay over a game canvas with one button, on a screen of the reference size
// (the overlay's canvas then has scale 1, and local units are pixels from the screen's centre).
class OverlayWorld : public QuarvelTest::TestWorld {
protected:
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;

    void SetUp() override {
        TestWorld::SetUp();
        Engine::UI::Screen::SetSize(Width, Height);
        Engine::LocalizationManager::Instance().LoadAll();
        Engine::LocalizationManager::Instance().SetCurrentLanguage("English");
        Game = Engine::GameObject::Create("GameCanvas");
        Game->AddComponent<Engine::UI::Canvas>();
        Target = MakeButton("Target", {200, -300}, {240, 120});
        Screen = Quarvel::Tutorials::TutorialScreen::Create();
        ASSERT_NE(Screen, nullptr);
        Frames(1);
    }

    std::shared_ptr<Engine::GameObject> MakeButton(const std::string& name, Engine::Vector2 position, Engine::Vector2 size) {
        auto object = Engine::GameObject::Create(name, Game.get());
        auto rect = Engine::UI::RectTransform::Of(*object);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        object->AddComponent<Engine::UI::Image>();
        auto button = object->AddComponent<Engine::UI::Button>();
        button->OnClick.AddListener([this, name] { ++ButtonClicks; });
        return object;
    }

    // A screen point from a point relative to the screen's centre.
    static Engine::Vector2 At(float x, float y) { return {Width / 2 + x, Height / 2 + y}; }

    // Counts the taps the overlay caught.
    void CountOverlayClicks() {
        Screen->OnClick.Add(Engine::Signal<Quarvel::Tutorials::TutorialScreen&>::Callback::FromCallable(
            [this](Quarvel::Tutorials::TutorialScreen&) { ++OverlayClicks; }));
    }

    // Where a tap went: "button", "overlay" or "nowhere".
    std::string TapAt(Engine::Vector2 point) {
        const int buttons = ButtonClicks, overlay = OverlayClicks;
        Driver.TapAt(point);
        if (ButtonClicks != buttons) return "button";
        if (OverlayClicks != overlay) return "overlay";
        return "nowhere";
    }

    std::shared_ptr<Engine::GameObject> Game;
    std::shared_ptr<Engine::GameObject> Target;
    std::shared_ptr<Quarvel::Tutorials::TutorialScreen> Screen;
    Engine::UI::UITestDriver Driver;
    int ButtonClicks = 0;
    int OverlayClicks = 0;
};

} // namespace OverlayTest
