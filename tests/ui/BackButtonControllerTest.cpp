// The back key through the same input path as the desktop's Escape: tutorial, top window, level.
#include "WindowTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "ui/BackButtonController.h"

using namespace QuarvelTest;
using Quarvel::UI::BackButtonController;

namespace {

// Steps the controller once per frame, as the scene starter does.
class BackKeyStepper final : public Engine::Component {
public:
    // Not owned: the fixture owns the controller and must point this at the new one whenever it
    // replaces it. While it is null, frames pass without a back-key check.
    BackButtonController* Controller = nullptr;

protected:
    void Update() override {
        if (Controller) Controller->Update();
    }
};

// A content class with its own meaning of "back".
class OwnBackContent final : public Quarvel::UI::AWindow, public Quarvel::UI::ICommandCreatorHolder {
public:
    // Counts presses instead of closing anything, so a test can tell this command from the
    // window's usual hide.
    class Creator final : public Quarvel::UI::ICommandCreator {
    public:
        explicit Creator(int& presses) : _presses(presses) {}
        Command CreateCommand() override {
            // The command captures the creator, so it may run only while that creator is alive.
            // The content object holds it in a shared pointer for that reason.
            return [this] { ++_presses; };
        }

    private:
        // Refers to the content's own counter, which lets a test read the count from the content
        // without reaching the creator.
        int& _presses;
    };
    int Presses = 0;
    std::shared_ptr<Quarvel::UI::ICommandCreator> CommandCreator() override { return _creator; }

private:
    std::shared_ptr<Creator> _creator = std::make_shared<Creator>(Presses);
};

// The hooks read the fixture's plain fields, so a test changes the situation by assigning a flag,
// even after the controller has been built.
class BackButtonControllerTest : public WindowWorld {
protected:
    void SetUp() override {
        WindowWorld::SetUp();
        Back = std::make_unique<BackButtonController>(
            BackButtonController::Hooks{[this] { return TutorialActive; }, [this] { return PlayingLevel; }, [this] { ++PauseWindowsOpened; }});
        // The component gives the controller its update inside the normal frame loop, so a key
        // press sent by the driver is handled in the frames that the driver steps.
        Engine::GameObject::Create("BackKey")->AddComponent<BackKeyStepper>()->Controller = Back.get();
    }
    void TearDown() override {
        Back.reset();
        WindowWorld::TearDown();
    }
    // Name and visibility are set in the opening callback. Distinct names keep two windows of the
    // same type apart in the object tree.
    std::shared_ptr<TestWindow> OpenNamed(const std::string& name) {
        return Open<TestWindow>([name](TestWindow& w) {
            w.GetGameObject()->SetName(name);
            w.Show();
        });
    }

    std::unique_ptr<BackButtonController> Back;
    bool TutorialActive = false;
    bool PlayingLevel = false;
    int PauseWindowsOpened = 0;
};

TEST_F(BackButtonControllerTest, TheBackKeyClosesTheTopWindowOnly) {
    auto lower = OpenNamed("Lower");
    auto upper = OpenNamed("Upper");
    ASSERT_TRUE(lower && upper);
    Driver.PressBack();
    // The upper window has only begun to disappear at this point, yet the lower one is already the
    // current window. One press must not reach both.
    EXPECT_EQ(upper->controller()->State(), WindowState::Disapper);
    EXPECT_TRUE(lower->controller()->IsVisible());
    EXPECT_EQ(Manager().CurrentWindow(), lower->controller());
}

TEST_F(BackButtonControllerTest, AContentClassWithItsOwnCreatorDecidesWhatBackMeans) {
    std::shared_ptr<OwnBackContent> content;
    auto window = Open<TestWindow>([&](TestWindow& w) {
        content = w.GetGameObject()->AddComponent<OwnBackContent>();
        // The link is made before Show, so the window already has its content when it becomes
        // visible.
        w.controller()->LinkedComponent = content;
        w.Show();
    });
    ASSERT_TRUE(window && content);
    Driver.PressBack();
    EXPECT_EQ(content->Presses, 1);
    EXPECT_TRUE(window->controller()->IsVisible());
}

TEST_F(BackButtonControllerTest, ARunningTutorialSwallowsTheKey) {
    auto window = OpenNamed("Window");
    ASSERT_TRUE(window);
    // With a window open and a level running, both later takers of the key are available. Neither
    // reacts, so the tutorial check comes before them.
    TutorialActive = true;
    PlayingLevel = true;
    Driver.PressBack();
    EXPECT_TRUE(window->controller()->IsVisible());
    EXPECT_EQ(PauseWindowsOpened, 0);
}

TEST_F(BackButtonControllerTest, AWindowWithoutACommandLetsTheKeyPassToTheLevel) {
    auto window = Open<TestWindow>([](TestWindow& w) {
        // Both ways of hiding are turned off, the button and the background tap. With either left
        // on, the window could still supply a command and take the key.
        w.controller()->HideButton->SetInteractable(false);
        w.controller()->BackgroundHide = false;
        w.Show();
    });
    ASSERT_TRUE(window);
    // In the lobby nothing takes it.
    Driver.PressBack();
    EXPECT_TRUE(window->controller()->IsVisible());
    EXPECT_EQ(PauseWindowsOpened, 0);
    // In a level the pause window opens, unless the game is paused already.
    PlayingLevel = true;
    Driver.PressBack();
    EXPECT_EQ(PauseWindowsOpened, 1);
    // The fixture's address serves as the pauser's identity. The count stays at 1, so the second
    // press opened no further pause window.
    Pause->PauseBy(this);
    Driver.PressBack();
    EXPECT_EQ(PauseWindowsOpened, 1);
}

TEST_F(BackButtonControllerTest, WithoutALevelQueryTheLevelControllerSaysWhetherALevelIsPlayed) {
    Back.reset();
    // The first two hooks are empty functions: no tutorial query, and no level query, which makes
    // the controller ask the level controller instead.
    Back = std::make_unique<BackButtonController>(BackButtonController::Hooks{{}, {}, [this] { ++PauseWindowsOpened; }});
    // The stepper still holds the address of the destroyed controller, so it must be redirected
    // before the next frame is stepped.
    App().Scenes().FindGameObject("BackKey")->GetComponent<BackKeyStepper>()->Controller = Back.get();
    Driver.PressBack();
    EXPECT_EQ(PauseWindowsOpened, 0) << "no level controller";
    // Built only now, so that the press above covers the case of no level controller. It exists
    // but is not playing until the flag is set below.
    Quarvel::Game::LevelController level(*State);
    Driver.PressBack();
    EXPECT_EQ(PauseWindowsOpened, 0) << "the lobby";
    level.SetIsPlayingLevel(true);
    Driver.PressBack();
    EXPECT_EQ(PauseWindowsOpened, 1);
}

TEST_F(BackButtonControllerTest, HoldingTheKeyDoesNothingUntilItIsReleasedOnce) {
    auto window = OpenNamed("Window");
    ASSERT_TRUE(window);
    auto& events = Engine::UI::EventSystem::Current();
    events.QueueBackKeyDown();
    // Several frames with the key down show that neither the press nor the holding triggers
    // anything; the single frame after the release does.
    Driver.StepFrames(3);
    EXPECT_TRUE(window->controller()->IsVisible());
    events.QueueBackKeyUp();
    Driver.StepFrames(1);
    EXPECT_EQ(window->controller()->State(), WindowState::Disapper);
    EXPECT_EQ(PauseWindowsOpened, 0);
}

} // namespace
