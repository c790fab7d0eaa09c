#pragma once

// What a window test needs: the window manager with the test window registered, the pause
// controller, English terms, a journal of window events, a driver that taps through the real
// raycast, and a way to run the manager's routines.
//
//     auto window = Open<TestWindow>([](TestWindow& w) { w.Show("Common/Settings"); });
//     EXPECT_EQ(Driver.LabelTerm("UICanvas/TestWindow/Panel/Title"), "Common/Settings");
//     ASSERT_TRUE(Driver.Tap("UICanvas/TestWindow/Panel/CloseButton")) << Driver.LastError();
//     Driver.PressBack();

#include "core/GameState.h"
#include "core/PauseController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "support/TestWorld.h"
#include "ui/WindowBackground.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/windows/TestWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest {

class WindowWorld : public TestWorld {
protected:
    using WindowManager = Quarvel::UI::WindowManager;
    using WindowController = Quarvel::UI::WindowController;
    using WindowState = Quarvel::UI::WindowState;
    using TestWindow = Quarvel::UI::TestWindow;

    static constexpr const char* TestWindowPath = "UserInterface/Blueprints/WindowsBlueprints/TestWindow";

    void SetUp() override {
        TestWorld::SetUp();
        auto& localization = Engine::LocalizationManager::Instance();
        localization.LoadAll();
        localization.SetCurrentLanguage("English");
        State = std::make_unique<Quarvel::Core::GameState>();
        Pause = std::make_unique<Quarvel::Core::PauseController>(*State);
        WindowManager::TryInitialize();
        WindowManager::Add<TestWindow>(Quarvel::UI::WindowContentType::Resources, TestWindowPath, TestWindowPath);
        RecordWindowEvents();
    }
    void TearDown() override {
        Pause.reset();
        State.reset();
        TestWorld::TearDown();
    }

    static WindowManager& Manager() { return WindowManager::Instance(); }
    bool Paused() const { return Pause->IsPaused(); }

    // Opens a window and runs frames until it is shown; null when it did not show.
    template <typename T>
    std::shared_ptr<T> Open(WindowManager::Initializer<T> init = {}, int maxFrames = 60) {
        std::shared_ptr<T> opened;
        WindowManager::ShowWindow<T>([&opened, init](T& window) {
            opened = window.template SharedFromThis<T>();
            if (init) init(window);
            else if (auto controller = window.controller()) controller->Show();
        });
        for (int i = 0; i < maxFrames && !(opened && opened->controller() && opened->controller()->IsVisible()); ++i) Driver.StepFrames(1);
        return opened && opened->controller() && opened->controller()->IsVisible() ? opened : nullptr;
    }

    // Runs a routine on the application's runner; the flag turns true when it has ended.
    std::shared_ptr<bool> Run(Engine::Routine routine) {
        auto done = std::make_shared<bool>(false);
        App().Routines().StartCoroutine([](Engine::Routine inner, std::shared_ptr<bool> flag) -> Engine::Routine {
            co_await std::move(inner);
            *flag = true;
        }(std::move(routine), done));
        return done;
    }

    // Runs frames until the condition holds (at most the given number).
    template <typename Condition>
    bool StepUntil(Condition condition, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Driver.StepFrames(1);
        return condition();
    }

    // Window events as "<event> <object name>", in order.
    std::vector<std::string> Events;
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    std::unique_ptr<Quarvel::Core::GameState> State;
    std::unique_ptr<Quarvel::Core::PauseController> Pause;
    Engine::UI::UITestDriver Driver;

private:
    template <typename E>
    void Record(const char* name) {
        Ostrel::Events::EventManager::Subscribe<E>(nullptr, Ostrel::Events::EventManager::Action<E>::FromCallable([this, name](const E& e) {
                                                       Events.push_back(std::string(name) + " " +
                                                                        (e.Window ? e.Window->GetGameObject()->Name() : std::string("null")));
                                                   }));
    }
    void RecordWindowEvents() {
        Record<Quarvel::Events::Window_Appear>("Appear");
        Record<Quarvel::Events::Window_Show>("Show");
        Record<Quarvel::Events::Window_Disappear>("Disappear");
        Record<Quarvel::Events::Window_Hide>("Hide");
    }
};

} // namespace QuarvelTest
