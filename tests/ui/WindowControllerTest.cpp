// The window base: states and their events, animations on unscaled time, the pause rule and
// the default back-key command.
#include "WindowTestSupport.h"

#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

using namespace QuarvelTest;
using Ostrel::Events::EventManager;
using Quarvel::Events::Window_Appear;
using Quarvel::Events::Window_StateChange;

namespace {

using Names = std::vector<std::string>;
using StartAnim = Quarvel::UI::WindowController::StartAnimType;
using EndAnim = Quarvel::UI::WindowController::EndAnimType;

// Drives single windows through Show and Hide and compares their state with the events they send.
// Loaded() hands over a window that is loaded but not yet shown, for tests that need to set it up
// or listen before the first state change; the other tests use Open(), whose initialiser calls
// Show itself. Events is shared by all recorders, so tests empty it with TakeEvents() before the
// part they want to compare.
class WindowControllerTest : public WindowWorld {
protected:
    // A test window that the initialiser leaves unshown, for the test to drive.
    std::shared_ptr<WindowController> Loaded(const std::function<void(WindowController&)>& configure = {}) {
        std::shared_ptr<WindowController> loaded;
        // The initialiser does not call Show, and configure runs inside it, so settings such as
        // StartAnim are in place before any animation starts.
        WindowManager::ShowWindow<TestWindow>([&](TestWindow& window) {
            loaded = window.controller();
            if (configure) configure(*loaded);
        });
        // The initialiser runs in a later frame, not inside ShowWindow. If it has not run when the
        // wait ends, the result is null, which is why callers assert on it.
        StepUntil([&] { return loaded != nullptr; }, 5);
        return loaded;
    }
    // Adds state changes to the same list as the window events, so one comparison checks their
    // order relative to each other. A forced change to Shown is recorded as "StateChange Shown
    // forced". Call it before the Show under test.
    void RecordStateChanges() {
        EventManager::Subscribe<Window_StateChange>(
            nullptr, EventManager::Action<Window_StateChange>::FromCallable([this](const Window_StateChange& e) {
                Events.push_back(std::string("StateChange ") + std::string(Quarvel::Core::Utils::EnumTraits<WindowState>::ToString(e.State)) +
                                 (e.Force ? " forced" : ""));
            }));
    }
};

TEST_F(WindowControllerTest, AForcedShowAppearsAndShowsInOneCall) {
    auto window = Loaded();
    ASSERT_TRUE(window);
    RecordStateChanges();
    EXPECT_TRUE(window->Show(true));
    EXPECT_EQ(window->State(), WindowState::Shown);
    // Each window event comes before the state change that belongs to it, and no frame is stepped:
    // a forced show passes through Appear on its way to Shown within the call.
    EXPECT_EQ(TakeEvents(), (Names{"Appear TestWindow", "StateChange Appear forced", "Show TestWindow", "StateChange Shown forced"}));
    // Showing again does nothing.
    EXPECT_FALSE(window->Show(false));
    EXPECT_TRUE(Events.empty());
}

TEST_F(WindowControllerTest, AListenerThatHidesOnAppearSuppressesTheAppearStateChange) {
    auto window = Loaded();
    ASSERT_TRUE(window);
    RecordStateChanges();
    // The listener hides the window from inside Show(), while the Appear event is still being
    // sent. When Show() goes on, the window is already Hidden, so announcing Appear then would
    // report a state it has left.
    EventManager::Subscribe<Window_Appear>(nullptr,
                                           EventManager::Action<Window_Appear>::FromCallable([](const Window_Appear& e) { e.Window->Hide(true); }));
    window->Show();
    const auto events = TakeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "StateChange Appear"), 0) << ::testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), events.end(), "Hide TestWindow"), events.end());
    EXPECT_EQ(window->State(), WindowState::Hidden);
}

TEST_F(WindowControllerTest, DuringTheShowAnimationTheHideButtonWaitsButTheOtherButtonsWork) {
    auto window = Loaded();
    ASSERT_TRUE(window);
    bool ok = false;
    window->GetComponent<TestWindow>()->OnOk = [&] { ok = true; };
    window->Show();
    Driver.StepFrames(1);
    ASSERT_EQ(window->State(), WindowState::Appear);
    // The tap itself succeeds, so the button was found and hit; what must not happen during the
    // show animation is the hide.
    EXPECT_TRUE(Driver.Tap("UICanvas/TestWindow/Panel/CloseButton")) << Driver.LastError();
    EXPECT_EQ(window->State(), WindowState::Appear);
    EXPECT_TRUE(Driver.Tap("UICanvas/TestWindow/Panel/OkButton")) << Driver.LastError();
    EXPECT_TRUE(ok);
}

// Every animation runs on unscaled time: with the game paused each show reaches Shown at its
// callback time and each hide reaches Hidden, Disappear first.
TEST_F(WindowControllerTest, EveryAnimationEndsWhileTheGameIsPaused) {
    struct Case {
        StartAnim Start;
        float CallbackTime;
    };
    // CallbackTime is the time in seconds after Show at which the window must turn Shown; the
    // animation itself may run on beyond it.
    const std::vector<Case> shows{{StartAnim::NoAnim, 0.0f},    {StartAnim::ScaleUp, 0.25f},       {StartAnim::FadeIn, 0.25f},
                                  {StartAnim::FromLeft, 0.25f}, {StartAnim::FromRight, 0.25f},     {StartAnim::FromTop, 0.125f},
                                  {StartAnim::FromDown, 0.25f}, {StartAnim::RotateScaleUp, 0.25f}, {StartAnim::EventStartShow, 0.25f}};
    const std::vector<EndAnim> hides{EndAnim::NoAnim,  EndAnim::ScaleDown, EndAnim::FadeOut, EndAnim::ToLeft,
                                     EndAnim::ToRight, EndAnim::ToTop,     EndAnim::ToDown};
    Pause->PauseBy(this);
    for (std::size_t i = 0; i < shows.size(); ++i) {
        const auto start = shows[i].Start;
        // There are nine shows and seven hides, so the index wraps: shows 7 and 8 use hides 0 and
        // 1 again, and every hide runs at least once.
        const auto end = hides[i % hides.size()];
        SCOPED_TRACE(::testing::Message() << "show " << static_cast<int>(start) << ", hide " << static_cast<int>(end));
        auto window = Loaded([&](WindowController& w) {
            w.StartAnim = start;
            w.EndAnim = end;
        });
        ASSERT_TRUE(window);
        // Taken before Show, because a sliding animation moves the window away from this position
        // and has to bring it back.
        const auto rest = window->CachedTransform() ? window->CachedTransform()->AnchoredPosition() : Engine::Vector2{};
        window->Show();
        if (start != StartAnim::NoAnim) {
            // Stops 0.05 s short of the callback, then steps 0.08 s across it. For 0.25 the window
            // is still in Appear at 0.20 and Shown by 0.28; for FromTop the two checks fall at
            // 0.075 and 0.155.
            Driver.StepSeconds(shows[i].CallbackTime - 0.05f);
            EXPECT_EQ(window->State(), WindowState::Appear);
        }
        Driver.StepSeconds(0.08);
        EXPECT_EQ(window->State(), WindowState::Shown);
        // Shown may come before the animation has ended, so position and alpha are compared only
        // after this further wait.
        Driver.StepSeconds(0.6);
        EXPECT_EQ(window->CachedTransform()->AnchoredPosition(), rest);
        EXPECT_FLOAT_EQ(window->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
        TakeEvents();
        window->Hide();
        EXPECT_TRUE(StepUntil([&] { return window->IsDestroyed(); }, 60));
        EXPECT_EQ(TakeEvents(), (Names{"Disappear TestWindow", "Hide TestWindow"}));
    }
    // Proves that the waits above did not succeed because something lifted the pause on the way.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

TEST_F(WindowControllerTest, APausingWindowHoldsThePauseUntilItHidesAlsoUnderOthers) {
    auto pausing = Open<TestWindow>([](TestWindow& w) {
        w.GetGameObject()->SetName("Pausing");
        w.controller()->Type = Quarvel::UI::WindowType::PauseWindow;
        w.controller()->PauseEnabled = true;
        w.controller()->EnablePause(true);
        w.Show();
    });
    ASSERT_TRUE(pausing);
    EXPECT_TRUE(Paused());
    auto above = Open<TestWindow>([](TestWindow& w) {
        w.GetGameObject()->SetName("Above");
        w.Show();
    });
    ASSERT_TRUE(above);
    above->controller()->Hide();
    Driver.StepSeconds(0.6);
    // Opening and closing Above must release no more than its own pause; the one still held here
    // belongs to the window below.
    EXPECT_TRUE(Paused());
    pausing->controller()->Hide();
    EXPECT_TRUE(StepUntil([&] { return !Paused(); }));
}

TEST_F(WindowControllerTest, TheDefaultBackCommandFollowsTheHideButtonThenTheBackgroundRule) {
    struct Case {
        const char* Name;
        bool ButtonActive;
        bool ButtonInteractable;
        bool BackgroundHide;
        bool HasCommand;
    };
    // The hide button counts only when it is both active and interactable. Without a usable button
    // BackgroundHide decides, so the last case has a command although its button is inactive.
    for (const Case& c : {Case{"usable hide button", true, true, false, true}, Case{"inactive button, no background hide", false, true, false, false},
                          Case{"disabled button, no background hide", true, false, false, false},
                          Case{"inactive button, background hide", false, true, true, true}}) {
        SCOPED_TRACE(c.Name);
        auto window = Open<TestWindow>([&](TestWindow& w) {
            w.controller()->BackgroundHide = c.BackgroundHide;
            w.controller()->HideButton->GetGameObject()->SetActive(c.ButtonActive);
            w.controller()->HideButton->SetInteractable(c.ButtonInteractable);
            w.Show();
        });
        ASSERT_TRUE(window);
        auto command = window->controller()->CommandCreator()->CreateCommand();
        EXPECT_EQ(static_cast<bool>(command), c.HasCommand);
        if (command) {
            command();
            EXPECT_EQ(window->controller()->State(), WindowState::Disapper);
        } else {
            // With no command to run, the window is hidden directly, so that each case starts
            // without the window of the case before.
            window->controller()->Hide();
        }
        StepUntil([&] { return window->IsDestroyed(); });
    }
}

TEST_F(WindowControllerTest, ASuspendedWindowIsWokenWhenItBecomesTopAgain) {
    auto lower = Open<TestWindow>([](TestWindow& w) {
        w.GetGameObject()->SetName("Lower");
        w.Show();
    });
    auto upper = Open<TestWindow>([](TestWindow& w) {
        w.GetGameObject()->SetName("Upper");
        w.Show();
    });
    ASSERT_TRUE(lower && upper);
    lower->controller()->Suspend();
    EXPECT_TRUE(lower->controller()->IsSuspended());
    upper->controller()->Hide();
    // No frame is stepped after the hide: the lower window is woken inside the call that takes the
    // upper one off the stack.
    EXPECT_EQ(lower->controller()->State(), WindowState::Shown);
}

} // namespace
