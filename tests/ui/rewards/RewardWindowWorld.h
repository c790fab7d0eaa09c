#pragma once

#include "core/PauseController.h"
#include "core/SettingsController.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/UITestDriver.h"
#include "meta/rewards/RewardsWorld.h"
#include "ui/BackButtonController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"

namespace QuarvelTest {

// Steps the back-key controller once per frame, as the scene starter will.
class RewardBackKeyStepper final : public Engine::Component {
public:
    Quarvel::UI::BackButtonController* Controller = nullptr;

protected:
    void Update() override {
        if (Controller) Controller->Update();
    }
};

// The reward controllers over the shipped content with the window manager, English terms and a
// driver that taps through the real raycast.
class RewardWindowWorld : public RewardsWorld {
protected:
    using WindowManager = Quarvel::UI::WindowManager;

    void SetUp() override {
        RewardsWorld::SetUp();
        auto& localization = Engine::LocalizationManager::Instance();
        localization.LoadAll();
        localization.SetCurrentLanguage("English");
    }
    void AddRows(GameState::Registrations& rows) override {
        RewardsWorld::AddRows(rows);
        rows.push_back(GameState::Constructed<Quarvel::Core::PauseController>("pause"));
        rows.push_back(GameState::Constructed<Quarvel::Core::SettingsController>("settings"));
    }
    // Starts the state and the window manager.
    void StartWithWindows(const std::string& save) {
        Start(save);
        WindowManager::TryInitialize();
        if (!Back) {
            Back = std::make_unique<Quarvel::UI::BackButtonController>(
                Quarvel::UI::BackButtonController::Hooks{[] { return false; }, [] { return false; }, [] {}});
            Engine::GameObject::Create("BackKey")->AddComponent<RewardBackKeyStepper>()->Controller = Back.get();
        }
    }
    void TearDown() override {
        Back.reset();
        RewardsWorld::TearDown();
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
    template <typename Condition>
    bool StepUntil(Condition condition, int maxFrames = 240) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Driver.StepFrames(1);
        return condition();
    }
    // The shown window of content class T, or null.
    template <typename T>
    static std::shared_ptr<T> Shown() {
        std::shared_ptr<T> window;
        std::shared_ptr<Quarvel::UI::WindowController> controller;
        if (!WindowManager::TryGetCurrentController<T>(window, controller) || !controller->IsVisible()) return nullptr;
        return window;
    }
    bool IsShown(const std::string& path) { return Driver.IsVisible(path); }

    Engine::UI::UITestDriver Driver;
    std::unique_ptr<Quarvel::UI::BackButtonController> Back;
};

} // namespace QuarvelTest
