// The window manager: opening by class, the stack, the background, the queue and their faults.
#include "WindowTestSupport.h"

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

using namespace QuarvelTest;
using Quarvel::UI::AWindow;
using Quarvel::UI::WindowContentType;

namespace {

// Content classes whose registered blueprint does not fit them.
class NoControllerWindow final : public AWindow {};
// Registered with the blueprint of TestWindow, so the load finds a file, but the content class at
// its root is a different one.
class OtherWindow final : public AWindow {};
// Registered under a path that has no blueprint, so the load itself fails.
class MissingWindow final : public AWindow {};
// Not passed to Add() at all, so the manager has no path to load for it.
class UnregisteredWindow final : public AWindow {};

using Names = std::vector<std::string>;

// Follows requests through the manager: ShowWindow starts a load that takes at least a frame and
// holds a pause, the initialiser names and shows the window, and the window then joins the stack.
// Hiding takes it off the stack at once, while its animation and destruction come later, so tests
// check the stack directly after Hide() but step frames before asking about the Hide event. Queued
// requests start when the stack becomes empty. Most windows share one class, so the object name is
// what tells them apart in Stack() and in the events.
class WindowManagerTest : public WindowWorld {
protected:
    // The base SetUp() runs first, then the ill-fitting classes are registered on top of what it
    // prepared. UnregisteredWindow is left out on purpose of its test.
    void SetUp() override {
        WindowWorld::SetUp();
        const std::string folder = WindowManager::BlueprintsFolder;
        WindowManager::Add<NoControllerWindow>(WindowContentType::Resources, "", folder + "BlackScreen");
        WindowManager::Add<OtherWindow>(WindowContentType::Resources, "", TestWindowPath);
        WindowManager::Add<MissingWindow>(WindowContentType::Resources, "", folder + "MissingWindow");
    }
    // The names of the windows on the stack, bottom first.
    static Names Stack() {
        Names names;
        for (const auto& window : Manager().Windows()) names.push_back(window->GetGameObject()->Name());
        return names;
    }
    static Quarvel::UI::WindowBackground* Shade() { return Manager().Background(); }
    // Opens a test window under another object name, so two can be told apart.
    std::shared_ptr<TestWindow> OpenNamed(const std::string& name) {
        return Open<TestWindow>([name](TestWindow& window) {
            window.GetGameObject()->SetName(name);
            window.Show();
        });
    }
};

TEST_F(WindowManagerTest, AWindowOpensPausedThenShowsAndIsDestroyedOnceItsHideAnimationEnds) {
    std::shared_ptr<TestWindow> opened;
    // The initialiser keeps a shared pointer, so the test can still ask the window whether it is
    // destroyed after the manager has let go of it.
    WindowManager::ShowWindow<TestWindow>([&](TestWindow& window) {
        opened = window.SharedFromThis<TestWindow>();
        window.Show("Common/Settings");
    });
    // The load takes a frame; meanwhile the game is paused and the manager counts as busy.
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Manager().HasWindows());
    ASSERT_TRUE(StepUntil([&] { return opened && opened->controller()->IsVisible(); }));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(TakeEvents(), (Names{"Appear TestWindow", "Show TestWindow"}));
    EXPECT_EQ(Stack(), (Names{"TestWindow"}));
    EXPECT_EQ(Driver.LabelTerm("UICanvas/TestWindow/Panel/Title"), std::optional<std::string>("Common/Settings"));
    ASSERT_NE(Shade(), nullptr);
    EXPECT_TRUE(Shade()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Shade()->IsShown());

    ASSERT_TRUE(Driver.Tap("UICanvas/TestWindow/Panel/CloseButton")) << Driver.LastError();
    // Hide() has only started here. The stack and HasWindows() already count the window as gone,
    // while its Hide event waits for the end of the animation.
    EXPECT_EQ(TakeEvents(), (Names{"Disappear TestWindow"}));
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Manager().HasWindows());
    // Still on screen, animating, well past a tenth of a second.
    Driver.StepSeconds(0.3);
    EXPECT_FALSE(opened->IsDestroyed());
    EXPECT_TRUE(Events.empty());
    ASSERT_TRUE(StepUntil([&] { return opened->IsDestroyed(); }));
    EXPECT_EQ(TakeEvents(), (Names{"Hide TestWindow"}));
    Driver.StepSeconds(0.2);
    EXPECT_FALSE(Shade()->GetGameObject()->ActiveSelf());
}

TEST_F(WindowManagerTest, RequestsMadeDuringALoadAreAllShownInTheirOrder) {
    for (const char* name : {"First", "Second", "Third"}) {
        // The name is captured by value because the loop has moved on to other names by the time
        // the initialisers run.
        WindowManager::ShowWindow<TestWindow>([name](TestWindow& window) {
            window.GetGameObject()->SetName(name);
            window.Show();
        });
    }
    ASSERT_TRUE(StepUntil([] { return Manager().Windows().size() == 3 && Manager().CurrentWindow()->IsVisible(); }));
    EXPECT_EQ(Stack(), (Names{"First", "Second", "Third"}));
    EXPECT_FALSE(Paused());
    const Names appears{Events.begin(), Events.end()};
    // Show events of one window may fall between the Appear events of others, so just the number
    // of Appear entries and the first entry are checked; the stack comparison covers the order.
    EXPECT_EQ(std::count_if(appears.begin(), appears.end(), [](const std::string& e) { return e.starts_with("Appear"); }), 3);
    EXPECT_EQ(appears.front(), "Appear First");
}

TEST_F(WindowManagerTest, ANonTopWindowThatHidesLeavesTheStackAndTheTopStaysShown) {
    auto lower = OpenNamed("Lower");
    auto upper = OpenNamed("Upper");
    ASSERT_TRUE(lower && upper);
    TakeEvents();
    Engine::ScopedLogCapture log;
    lower->controller()->Hide();
    // Checked without stepping a frame: the lower window leaves the middle of the stack inside
    // Hide(), and the one above it is not touched.
    EXPECT_EQ(Stack(), (Names{"Upper"}));
    EXPECT_TRUE(upper->controller()->IsVisible());
    EXPECT_TRUE(log->Contains("Try to hide non-top window (Lower instead of Upper)."));
    ASSERT_TRUE(StepUntil([&] { return lower->IsDestroyed(); }));
    EXPECT_TRUE(upper->controller()->IsVisible());
    EXPECT_TRUE(Shade()->IsShown());
    // No entry for Upper may appear here, since it stayed on top and must not be shown a second
    // time.
    EXPECT_EQ(TakeEvents(), (Names{"Disappear Lower", "Hide Lower"}));

    // The top that then hides empties the stack.
    upper->controller()->Hide();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Manager().HasWindows());
}

TEST_F(WindowManagerTest, TheTopWindowHidingMakesTheOneBelowTopAgain) {
    auto lower = OpenNamed("Lower");
    auto upper = OpenNamed("Upper");
    ASSERT_TRUE(lower && upper);
    Engine::ScopedLogCapture log;
    upper->controller()->Hide();
    EXPECT_EQ(Stack(), (Names{"Lower"}));
    EXPECT_TRUE(log->Contains("Lower now is top window."));
    // The background lies right under the new top; the hiding window stays drawn above it.
    const auto& siblings = lower->GetGameObject()->Parent()->Children();
    // Gives an object's place among the children of the shared parent, where later children are
    // drawn above earlier ones. With the children background, Lower, Upper the places are 0, 1 and
    // 2, so 0 + 1 equals Lower's place and Upper's is greater. An object that is not a child gives
    // the number of children.
    const auto indexOf = [&](const Engine::GameObject* object) {
        return std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) { return child.get() == object; }) - siblings.begin();
    };
    EXPECT_EQ(indexOf(Shade()->GetGameObject()) + 1, indexOf(lower->GetGameObject()));
    EXPECT_GT(indexOf(upper->GetGameObject()), indexOf(lower->GetGameObject()));
}

TEST_F(WindowManagerTest, ShowWindowCoroutineEndsWhenItsWindowHasHidden) {
    std::shared_ptr<TestWindow> opened;
    auto done = Run(WindowManager::ShowWindowCoroutine<TestWindow>([&](TestWindow& window) {
        opened = window.SharedFromThis<TestWindow>();
        window.Show();
    }));
    ASSERT_TRUE(StepUntil([&] { return opened && opened->controller()->IsVisible(); }));
    // The routine covers the window's whole life: it must not end when the window is visible, nor
    // while the hide animation still runs, but only once the window has hidden.
    EXPECT_FALSE(*done);
    opened->controller()->Hide();
    Driver.StepSeconds(0.2);
    EXPECT_FALSE(*done) << "still hiding";
    EXPECT_TRUE(StepUntil([&] { return *done; }));
}

TEST_F(WindowManagerTest, EnqueuedWindowsWaitUntilNoWindowIsUpThenOpenOneAfterTheOther) {
    auto first = OpenNamed("First");
    ASSERT_TRUE(first);
    Names order;
    const auto enqueue = [&](const std::string& name) {
        // The name is copied because this parameter is gone when the initialiser runs, many frames
        // later. The order list is a local of the test and outlives the routines stepped here, so
        // a reference is enough.
        return Run(WindowManager::EnqueueWindowCoroutine<TestWindow>([&order, name](TestWindow& window) {
            window.GetGameObject()->SetName(name);
            order.push_back(name);
            window.Show();
        }));
    };
    auto second = enqueue("Second");
    auto third = enqueue("Third");
    // A full second with First still open shows that the queue waits for the stack to empty and
    // not for a time.
    Driver.StepSeconds(1.0);
    EXPECT_TRUE(order.empty());
    first->controller()->Hide();
    // CurrentWindow() is tested before use because there is no top window between the hide of one
    // and the load of the next.
    ASSERT_TRUE(StepUntil([&] { return !order.empty() && Manager().CurrentWindow() && Manager().CurrentWindow()->IsVisible(); }));
    // The second window is up; the third waits for it.
    EXPECT_EQ(order, (Names{"Second"}));
    Manager().CurrentWindow()->Hide();
    // The routine of Second ends when its window has hidden, and Third may start opening only
    // after that, so both signs are awaited together.
    ASSERT_TRUE(StepUntil([&] { return *second && order.size() == 2 && Manager().CurrentWindow() && Manager().CurrentWindow()->IsVisible(); }));
    EXPECT_EQ(order, (Names{"Second", "Third"}));
    Manager().CurrentWindow()->Hide();
    EXPECT_TRUE(StepUntil([&] { return *third; }));
}

TEST_F(WindowManagerTest, TheQueueIsDrainedUntilAnActionOpensAWindow) {
    auto first = OpenNamed("First");
    ASSERT_TRUE(first);
    Names ran;
    // This action opens no window, so nothing would ever hide and restart the queue after it; the
    // manager has to go on to the next action by itself.
    WindowManager::EnqueueCallback([&] { ran.push_back("nothing opened"); });
    WindowManager::EnqueueCallback([&] {
        ran.push_back("opens");
        // The load started here is enough to stop the draining, although the window is not on the
        // stack yet.
        WindowManager::ShowWindow<TestWindow>();
    });
    WindowManager::EnqueueCallback([&] { ran.push_back("after the window"); });
    // The same class queued twice behind a window is queued once.
    Manager().EnqueueWindowDirect<MissingWindow>();
    Manager().EnqueueWindowDirect<MissingWindow>();
    EXPECT_TRUE(ran.empty());

    first->controller()->Hide();
    // Both actions have run inside Hide(), with no frame stepped. The third is held back by the
    // window that the second one requested.
    EXPECT_EQ(ran, (Names{"nothing opened", "opens"}));
    ASSERT_TRUE(StepUntil([] { return Manager().CurrentWindow() && Manager().CurrentWindow()->IsVisible(); }));
    Manager().CurrentWindow()->Hide();
    EXPECT_EQ(ran, (Names{"nothing opened", "opens", "after the window"}));
    // The queued MissingWindow opens nothing; nothing is left that could hold HasWindows.
    StepUntil([] { return !Manager().HasWindows(); });
    EXPECT_FALSE(Manager().HasWindows());
    EXPECT_TRUE(Manager().IsQueueEmpty());
}

// Each bad request is logged with its class and path, ends the routine waiting for it and
// leaves the manager usable.
TEST_F(WindowManagerTest, BadRequestsAreLoggedAndLeaveTheManagerUsable) {
    struct Case {
        const char* Name;
        std::function<Engine::Routine()> Request;
        // Each part must occur somewhere in the joined error messages of the case; their order and
        // the rest of the wording are free.
        std::vector<std::string> Expected;
    };
    const std::string folder = WindowManager::BlueprintsFolder;
    const std::vector<Case> cases{
        {"missing blueprint", [] { return WindowManager::ShowWindowCoroutine<MissingWindow>(); }, {"MissingWindow", folder + "MissingWindow"}},
        {"no WindowController",
         [] { return WindowManager::ShowWindowCoroutine<NoControllerWindow>(); },
         {"NoControllerWindow", folder + "BlackScreen", "no WindowController"}},
        {"another class's blueprint", [] { return WindowManager::ShowWindowCoroutine<OtherWindow>(); }, {"OtherWindow", TestWindowPath}},
        {"throwing initialiser",
         [] { return WindowManager::ShowWindowCoroutine<TestWindow>([](TestWindow&) { throw std::runtime_error("no data"); }); },
         {"TestWindow", TestWindowPath, "no data"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::ScopedLogCapture log;
        auto done = Run(c.Request());
        // The routine has to end for a failed request too, otherwise a caller that waits for it
        // would hang.
        EXPECT_TRUE(StepUntil([&] { return *done; }, 10));
        std::string errors;
        for (const auto& entry : log->Entries()) {
            if (entry.Level == Engine::LogLevel::Error) errors += entry.Message + "\n";
        }
        for (const auto& part : c.Expected) EXPECT_NE(errors.find(part), std::string::npos) << errors;
        // A destroyed copy leaves the hierarchy by the next frame, so the search for it below
        // needs this step.
        Driver.StepFrames(1);
        EXPECT_FALSE(Manager().HasWindows());
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Driver.Find("UICanvas/TestWindow"), nullptr) << "the failed copy is gone";
        // Either flag alone is accepted; only a background that is both active and shown would
        // still cover the screen after a failed request.
        EXPECT_FALSE(Shade()->GetGameObject()->ActiveSelf() && Shade()->IsShown());
    }
    // An unregistered class opens nothing and says so.
    Engine::ScopedLogCapture log;
    auto done = Run(WindowManager::ShowWindowCoroutine<UnregisteredWindow>());
    EXPECT_TRUE(StepUntil([&] { return *done; }, 3));
    EXPECT_TRUE(log->Contains("Unknown window type: UnregisteredWindow."));
    // Opening a good window last proves that none of the failures left a load or a pause behind
    // that blocks later requests.
    EXPECT_TRUE(OpenNamed("Afterwards"));
}

TEST_F(WindowManagerTest, ShowWindowCoroutineRefusesATypeAlreadyOnTheStack) {
    ASSERT_TRUE(OpenNamed("Open"));
    Engine::ScopedLogCapture log;
    auto done = Run(WindowManager::ShowWindowCoroutine<TestWindow>());
    EXPECT_TRUE(StepUntil([&] { return *done; }, 10));
    // The refusal names the window type, which is None for the test window, not the class. The
    // text is matched letter by letter, its spelling included. OpenNamed() can stack several
    // windows of this class, so the refusal belongs to the coroutine request.
    EXPECT_TRUE(log->Contains("window None allready contain in windows stack"));
    EXPECT_EQ(Stack(), (Names{"Open"}));
    EXPECT_FALSE(Paused());
    // The refused copy is destroyed, and the next request still opens.
    Driver.StepFrames(1);
    EXPECT_EQ(Driver.Find("UICanvas/TestWindow"), nullptr);
    EXPECT_TRUE(OpenNamed("Next"));
}

TEST_F(WindowManagerTest, KillingAWindowStopsOnlyItsOwnLoad) {
    auto shown = OpenNamed("Shown");
    ASSERT_TRUE(shown);
    std::shared_ptr<TestWindow> loading;
    WindowManager::ShowWindow<TestWindow>([&](TestWindow& window) {
        loading = window.SharedFromThis<TestWindow>();
        window.GetGameObject()->SetName("Loading");
        window.Show();
    });
    // Falls while the second window is still loading. Killing the shown window must end that one
    // at once, with no hide animation, and leave the load of the other running.
    shown->controller()->Kill();
    EXPECT_EQ(shown->controller()->State(), WindowState::Hidden);
    ASSERT_TRUE(StepUntil([&] { return loading && loading->controller()->IsVisible(); }));
    EXPECT_EQ(Stack(), (Names{"Loading"}));

    // Killed from inside its own initialiser: its load ends there, the manager is free again.
    WindowManager::ShowWindow<TestWindow>([](TestWindow& window) {
        window.GetGameObject()->SetName("Killed");
        window.Show();
        // Kill() comes after Show() but still inside the initialiser, so the load has to cope with
        // its window vanishing before it is finished, and must release its pause.
        window.controller()->Kill();
    });
    Driver.StepFrames(2);
    EXPECT_EQ(Stack(), (Names{"Loading"}));
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(OpenNamed("Next"));
}

TEST_F(WindowManagerTest, AWindowDestroyedWhileOpenLeavesTheStack) {
    auto window = OpenNamed("Gone");
    ASSERT_TRUE(window);
    // Destroys the object without going through Hide(), so the manager has to notice the loss
    // itself; otherwise a dead entry would keep HasWindows() true and hold up the queue.
    Engine::Object::Destroy(window->GetGameObject());
    Driver.StepFrames(1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Manager().HasWindows());
}

TEST_F(WindowManagerTest, TheBackgroundSortsOneBelowTheWindowAndATapOnItHidesAWindowThatAllowsIt) {
    auto window = Open<TestWindow>([](TestWindow& w) {
        // The canvas is set up before Show(), so its order is known when the background is placed:
        // 20 on the window gives 19 on the background, which keeps it under this window but above
        // whatever sorts lower.
        w.controller()->OverrideCanvas = w.GetGameObject()->AddComponent<Engine::UI::Canvas>();
        w.controller()->OverrideCanvas->SetOverrideSorting(true);
        w.controller()->OverrideCanvas->SetSortingOrder(20);
        w.Show();
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(Shade()->OverrideCanvas);
    EXPECT_TRUE(Shade()->OverrideCanvas->OverrideSorting());
    EXPECT_EQ(Shade()->OverrideCanvas->SortingOrder(), 19);
    EXPECT_FLOAT_EQ(Shade()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);

    // A tap beside the panel lands on the background; the test window allows it.
    ASSERT_TRUE(Driver.TapAt({20.0f, 20.0f}));
    EXPECT_TRUE(Stack().empty());
    // The tap starts an ordinary hide with its animation, so the window is off the stack but not
    // yet Hidden.
    EXPECT_EQ(window->controller()->State(), WindowState::Disapper);
}

TEST_F(WindowManagerTest, HidingAllWindowsStopsAtTheFirstThatTheBackgroundDoesNotHide) {
    auto bottom = Open<TestWindow>([](TestWindow& w) {
        w.GetGameObject()->SetName("Bottom");
        w.controller()->BackgroundHide = false;
        w.Show();
    });
    auto middle = OpenNamed("Middle");
    auto top = OpenNamed("Top");
    ASSERT_TRUE(bottom && middle && top);
    bool called = false;
    // Works from the top down: Top and Middle hide, then Bottom, with BackgroundHide false, ends
    // the run. The callback is still called, before this call returns, so it does not mean that
    // the stack is empty.
    Manager().TryToHideAllWindows([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Stack(), (Names{"Bottom"}));
    Manager().TryToHideByBackButton();
    EXPECT_EQ(Stack(), (Names{"Bottom"}));
}

TEST_F(WindowManagerTest, TheFirstUseCreatesTheManagerAndTheCanvasWindowsLiveUnder) {
    // Ends the application that SetUp() prepared, so that the manager has to be made anew.
    // IsInitialized() must answer without creating it, or the check that follows would fail.
    Engine::Application::Shutdown();
    EXPECT_FALSE(WindowManager::IsInitialized());
    EXPECT_FALSE(Manager().HasWindows()); // the first read creates it
    EXPECT_TRUE(WindowManager::IsInitialized());
    ASSERT_NE(Manager().CurrentUIParent(), nullptr);
    EXPECT_EQ(Manager().CurrentUIParent()->Name(), "UICanvas");
    EXPECT_TRUE(Manager().CurrentUIParent()->GetComponent<Engine::UI::Canvas>());
}

} // namespace
