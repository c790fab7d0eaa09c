// Holes over elements of the window on top, and a guided tap that reaches the window through one.
#include "ui/WindowTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/overlay/GraphicRaycastsBlocker.h"
#include "tutorials/overlay/TutorAddHoleHandlers.h"
#include "tutorials/overlay/TutorHoleView.h"
#include "tutorials/overlay/TutorScreenHandlers.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <stdexcept>

using namespace Quarvel::Tutorials;
using Engine::Vector3;

namespace {

// Every test gets an overlay screen, one open test window for the holes to point at, and an empty
// object to carry the step components.
class WindowHolesTest : public QuarvelTest::WindowWorld {
protected:
    // The base set-up runs first because both creations below rely on its world. A failed
    // assertion here ends set-up, and the framework then skips the test body, so tests use Screen
    // and Window without null checks.
    void SetUp() override {
        WindowWorld::SetUp();
        Screen = TutorialScreen::Create();
        ASSERT_NE(Screen, nullptr);
        Window = Open<TestWindow>();
        ASSERT_NE(Window, nullptr);
        Steps = Engine::GameObject::Create("Step");
    }
    // The path is relative to the window's root object, unlike the driver's paths, which start at
    // the canvas. The result of Find is dereferenced unchecked, so the element must exist.
    Vector3 CentreOf(const std::string& path) const { return Engine::UI::RectTransform::Of(*Window->GetGameObject()->Find(path))->WorldCenter(); }

    std::shared_ptr<TutorialScreen> Screen;
    std::shared_ptr<TestWindow> Window;
    // Tests add their tutorial components to this object and call the step methods by hand, so no
    // tutorial runner is involved.
    std::shared_ptr<Engine::GameObject> Steps;
};

TEST_F(WindowHolesTest, TheHideButtonsHoleLetsTheGuidedTapCloseTheWindow) {
    auto block = Steps->AddComponent<TutorBlockRaycasts>();
    auto hole = Steps->AddComponent<TutorAddHoleOnWindowHide>();
    hole->spaceMode = ATutorAddEllipseHole::SpaceMode::LocalPixels;
    hole->holeSize = {130, 130};
    hole->finger = Screen->finger;
    // Blocking starts before the hole is made, and both are ended in the opposite order at the
    // bottom of the test.
    block->BeforeStepStart();
    hole->BeforeStepStart();
    EXPECT_EQ(hole->GetWorldCenterPos(), CentreOf("Panel/CloseButton"));

    // The OK button lies outside the hole: the overlay takes that tap.
    EXPECT_TRUE(Driver.TapAt(CentreOf("Panel/OkButton").XY()));
    // The click ended on the overlay's own object, which shows that the tap was consumed there and
    // not merely lost.
    EXPECT_EQ(Engine::UI::EventSystem::Current().LastClickTarget(), Screen->GameObjectPtr());
    EXPECT_TRUE(Window->controller()->IsVisible());

    ASSERT_TRUE(Driver.Tap("UICanvas/TestWindow/Panel/CloseButton")) << Driver.LastError();
    // The window may drop its controller once it has closed, so null counts as closed too and is
    // tested before the state is read.
    StepUntil([&] { return !Window->controller() || Window->controller()->State() == WindowState::Hidden; });
    EXPECT_TRUE(!Window->controller() || Window->controller()->State() == WindowState::Hidden);
    hole->AfterStepComplete();
    block->AfterStepComplete();
}

TEST_F(WindowHolesTest, AnInactiveOrDisabledHideButtonIsStillPointedAtWithAWarning) {
    auto hole = Steps->AddComponent<TutorAddHoleOnWindowHide>();
    auto button = Window->controller()->HideButton;
    button->SetInteractable(false);
    button->GetGameObject()->SetActive(false);
    // The capture has to exist before the centre is computed, since the warnings are logged during
    // that call.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(hole->GetWorldCenterPos(), CentreOf("Panel/CloseButton"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TutorAddHoleOnWindowHide - button is not active in hierarchy"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TutorAddHoleOnWindowHide - button is not interactable"));
    // Only a missing button is an error; the two states above merely warn. Clearing the
    // controller's reference produces that case on the same hole.
    Window->controller()->HideButton.reset();
    try {
        hole->GetWorldCenterPos();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TutorAddHoleOnWindowHide - button is null");
    }
}

TEST_F(WindowHolesTest, AnElementIsFoundByItsPathUnderTheWindowOfTheRightType) {
    auto hole = Steps->AddComponent<TutorAddHoleOnWindow>();
    hole->windowType = Quarvel::UI::WindowType::None; // the test window's type
    hole->hierarchyPath = "Panel/OkButton";
    EXPECT_EQ(hole->GetWorldCenterPos(), CentreOf("Panel/OkButton"));

    struct Case {
        Quarvel::UI::WindowType Type;
        const char* Path;
        const char* Message;
    };
    // The first case has a valid path but the wrong window type, the second the right type but a
    // path that leads nowhere. Each message therefore belongs to one check.
    const Case cases[] = {
        {Quarvel::UI::WindowType::JournalWindow, "Panel/OkButton", "TutorAddHoleOnWindow - CurrentWindow is not JournalWindow"},
        {Quarvel::UI::WindowType::None, "Panel/Nothing", "TutorAddHoleOnWindow - no rectangle at 'Panel/Nothing' under TestWindow"},
    };
    for (const auto& c : cases) {
        hole->windowType = c.Type;
        hole->hierarchyPath = c.Path;
        try {
            hole->BeforeStepStart();
            ADD_FAILURE() << "no error: " << c.Message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // Both failed starts threw before a hole became visible, so an error leaves no stray hole on
    // the screen.
    EXPECT_FALSE(Screen->holes[0]->IsShown());

    // Windows that are not the chest, the journal or the start-level window say so.
    auto chest = Steps->AddComponent<TutorAddHoleOnChestReward>();
    EXPECT_THROW(chest->GetWorldCenterPos(), std::runtime_error);
    auto journal = Steps->AddComponent<TutorAddHoleOnJournalUpgrade>();
    try {
        journal->GetWorldCenterPos();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TutorAddHoleOnJournalUpgrade - CurrentWindow is not JournalWindow");
    }
    auto goal = Steps->AddComponent<TutorAddHoleOnStartLevelGoal>();
    try {
        goal->GetWorldCenterPos();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TutorAddHoleOnStartLevelGoal - CurrentWindow is not startLevelWindow");
    }
}

} // namespace
