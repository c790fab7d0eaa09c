// The start menu at start-up is a window of the window system, drawn over its background.
#include "ui/windows/StartMenuWindow.h"
#include "engine/FrameDrawList.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/WindowBackground.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace {

using Quarvel::UI::WindowManager;

// Loads the real start-up scene, so the menu under test is the one that scene opens and not one
// the test puts up.
class StartMenuWindowTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Set before the scene loads, so that start-up files go to the temporary folder.
        App().DataPath = _data.Path();
        // Consent is already given by the time the start-up code runs.
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
        Quarvel::Scenes::RegisterScenes();
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    }
    QuarvelTest::TempDir _data;
    Engine::UI::UITestDriver _driver;
};

TEST_F(StartMenuWindowTest, TheStartMenuIsTheTopWindowOverItsBackground) {
    _driver.StepFrames(3);
    ASSERT_TRUE(WindowManager::IsInitialized());
    auto top = WindowManager::Instance().CurrentWindow();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->IsVisible());
    EXPECT_TRUE(top->GetComponent<Quarvel::UI::StartMenuWindow>());
    auto* shade = WindowManager::Instance().Background();
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shade->IsShown());

    // Drawn: the dimming first, the menu's play button above it.
    const auto list = Engine::CollectFrameDrawList();
    // Compares only red and alpha of the tint, which is enough to tell the black shade from the
    // white button.
    const auto find = [&](const std::string& sprite, const Engine::Color& tint) {
        return std::find_if(list.Commands.begin(), list.Commands.end(), [&](const auto& command) {
            return command.SpriteName == sprite && command.Tint.r == tint.r && command.Tint.a == tint.a;
        });
    };
    // 0xb3 is 179, so the alpha is 179 / 255, about 0.7.
    const auto dimming = find("UI/Background", Engine::Color{0.0f, 0.0f, 0.0f, 0xb3 / 255.0f});
    const auto play = find("UI/ButtonGreen", Engine::Color::White());
    ASSERT_NE(dimming, list.Commands.end());
    ASSERT_NE(play, list.Commands.end());
    // Commands are drawn in list order, so the smaller iterator lies underneath.
    EXPECT_LT(dimming, play);
    // The term is the translation key, so this check does not depend on the language.
    EXPECT_EQ(_driver.LabelTerm("UICanvas/StartMenuWindow/PlayButton/Label"), std::optional<std::string>("Common/Play"));
}

} // namespace
