/*
 * Starts the game at its start-up scene and taps through the start menu into the level scene, the
 * lobby and the upgrades journal, reading labels and scene objects to check what is shown. The
 * tests share one path: wait for the menu, tap Play, then step a few frames so that the level
 * scene is in place. Lobby tests must first mark the first level as finished, before Play is
 * tapped, or the level would start instead. The window-shape test then resizes the screen over the
 * loaded map and projects its ground corners.
 */
#include "core/SoundController.h"
#include "engine/iso/IsoGround.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITestDriver.h"
#include "meta/ProgressController.h"
#include "scenes/LevelMapView.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tutorials/TutorialsController.h"

#include <algorithm>

using namespace Engine;

namespace {

// The game from its first scene, headless, driven by taps as a player would.
class StartMenuTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The folder, the consent and the scene list are all in place before the start-up scene is
        // loaded by its index.
        App().DataPath = _data.Path();
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
        Quarvel::Scenes::RegisterScenes();
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    }
    // The first level starts at once while the main menu is locked; the lobby comes after it.
    static void PastTheFirstLevel() {
        auto* progress = Quarvel::Core::State::ProgressController::Instance();
        // The ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(progress, nullptr);
        // Reports the current level as finished without playing it, which is enough to bring up
        // the lobby.
        progress->OnFinishLevel(progress->GetCurrentLevelIndex());
        // The lobby's journal tutorial would cover the lobby.
        if (auto* tutorials = Quarvel::Tutorials::TutorialsController::Instance())
            tutorials->CheatMarkTutorial(Quarvel::Tutorials::TutorId::FirstUpgrade, true);
    }
    bool StartMenuShown() const {
        // The menu may not exist yet in the first frames, so the result is tested before its
        // active state is asked for.
        auto menu = Quarvel::Scenes::FindStartMenu();
        return menu && menu->ActiveInHierarchy();
    }
    QuarvelTest::TempDir _data;
    UI::UITestDriver _driver;
};

TEST_F(StartMenuTest, PlayLoadsTheLevelSceneWithItsCityBlock) {
    // Waits up to 30 frames and stops at the first one that shows the menu; the assertion after it
    // catches a menu that never came.
    for (int i = 0; i < 30 && !StartMenuShown(); ++i) Frames(1);
    ASSERT_TRUE(StartMenuShown());
    const std::string play = "UICanvas/StartMenuWindow/PlayButton";
    // The shown text is asked of the button itself, the localisation term of its label child.
    EXPECT_EQ(_driver.LabelText(play), std::optional<std::string>("Play"));
    EXPECT_EQ(_driver.LabelTerm(play + "/Label"), std::optional<std::string>("Common/Play"));
    ASSERT_TRUE(_driver.Tap(play)) << _driver.LastError();

    // The tap only asks for the level scene; these frames let the load happen before the scene is
    // examined.
    _driver.StepFrames(3);
    EXPECT_EQ(App().Scenes().ActiveScene().BuildIndex(), Quarvel::Scenes::LevelSceneIndex);
    auto map = App().Scenes().FindObjectOfType<Quarvel::Scenes::LevelMapView>();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->World());
    EXPECT_FALSE(map->World()->DrawItems().empty());
    EXPECT_TRUE(App().Scenes().FindObjectOfType<Iso::IsoGround>());
}

// The start menu's button carries the tap sound.
TEST_F(StartMenuTest, ThePlayButtonPlaysTheTapSound) {
    for (int i = 0; i < 30 && !StartMenuShown(); ++i) Frames(1);
    ASSERT_TRUE(StartMenuShown());
    Frames(1); // the clicker starts listening with the menu's first update
    auto* sounds = Quarvel::Core::SoundController::Instance();
    ASSERT_NE(sounds, nullptr);
    // The pool is empty before the tap and holds one entry after it, so that entry comes from the
    // tap and not from an earlier sound.
    EXPECT_EQ(sounds->PoolSize(), 0u);
    ASSERT_TRUE(_driver.Tap("UICanvas/StartMenuWindow/PlayButton")) << _driver.LastError();
    EXPECT_EQ(sounds->PoolSize(), 1u);
}

// Whatever the window's shape, the whole block is on screen after the frame that sees it.
TEST_F(StartMenuTest, TheCityBlockFitsWindowsOfEveryShape) {
    for (int i = 0; i < 30 && !StartMenuShown(); ++i) Frames(1);
    ASSERT_TRUE(_driver.Tap("UICanvas/StartMenuWindow/PlayButton")) << _driver.LastError();
    _driver.StepFrames(3);
    auto map = App().Scenes().FindObjectOfType<Quarvel::Scenes::LevelMapView>();
    ASSERT_TRUE(map && map->World());
    // The map is already loaded when the size changes, so each shape checks that the view is
    // fitted anew, not just at load.
    for (const Vector2 screen : {Vector2{1080, 1920}, Vector2{1000, 420}, Vector2{420, 1000}, Vector2{2560, 600}}) {
        UI::Screen::SetSize(screen.x, screen.y);
        Frames(1);
        const auto& projection = map->World()->Projection;
        // The bounds start inside out, the minimum at the far edge and the maximum at zero, so
        // that points narrow them. With no ground found at 1080 x 1920 the spans stay at -1080 and
        // -1920, and the last check below fails.
        float minX = screen.x, maxX = 0, minY = screen.y, maxY = 0;
        for (const auto& ground : map->GetGameObject()->GetComponentsInChildren<Iso::IsoGround>()) {
            for (const auto& area : ground->Areas) {
                for (const auto corner : area.Polygon) {
                    // Corners are two-dimensional, so they are projected at height zero.
                    const auto p = projection.ToScreen({corner.x, corner.y, 0.0f});
                    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                }
            }
        }
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        EXPECT_GE(minX, 0.0f);
        EXPECT_LE(maxX, screen.x);
        EXPECT_GE(minY, 0.0f);
        EXPECT_LE(maxY, screen.y);
        // Guards against passing by shrinking the block: at 1000 x 420 its longer side must span
        // more than 210 pixels.
        EXPECT_GT(std::max(maxX - minX, maxY - minY), 0.5f * std::min(screen.x, screen.y)) << "and it is not lost in a corner";
    }
}

// The lobby's counters over a fresh save, once the play button has loaded the level scene.
TEST_F(StartMenuTest, PlayShowsTheLivesAndTheBalance) {
    for (int i = 0; i < 30 && !StartMenuShown(); ++i) Frames(1);
    // Has to come before the tap, since Play chooses between the level and the lobby when the
    // level scene is loaded.
    PastTheFirstLevel();
    ASSERT_TRUE(_driver.Tap("UICanvas/StartMenuWindow/PlayButton")) << _driver.LastError();
    _driver.StepFrames(3);
    ASSERT_EQ(App().Scenes().ActiveScene().BuildIndex(), Quarvel::Scenes::LevelSceneIndex);
    const std::string counters = "LobbyCanvas/LobbyCounters/";
    EXPECT_EQ(_driver.LabelText(counters + "Coins/Amount"), std::optional<std::string>("500"));
    EXPECT_EQ(_driver.LabelText(counters + "Crystals/Amount"), std::optional<std::string>("20"));
    EXPECT_EQ(_driver.LabelText(counters + "Lives/Heart/Count"), std::optional<std::string>("5"));
    EXPECT_EQ(_driver.LabelText(counters + "Lives/Timer"), std::optional<std::string>("Full"));
}

// The journal is a click away in the lobby.
TEST_F(StartMenuTest, TheLobbysJournalButtonOpensTheUpgradesJournal) {
    for (int i = 0; i < 30 && !StartMenuShown(); ++i) Frames(1);
    PastTheFirstLevel();
    ASSERT_TRUE(_driver.Tap("UICanvas/StartMenuWindow/PlayButton")) << _driver.LastError();
    _driver.StepFrames(3);
    ASSERT_TRUE(_driver.Tap("LobbyCanvas/LobbyCounters/JournalButton")) << _driver.LastError();
    const std::string card = "UICanvas/JournalWindow/Panel/Card/";
    // The window may take a while to appear, so up to 120 frames are given, ending as soon as the
    // title is visible.
    for (int i = 0; i < 120 && !_driver.IsVisible(card + "Title"); ++i) _driver.StepFrames(1);
    ASSERT_TRUE(_driver.IsVisible(card + "Title"));
    EXPECT_EQ(_driver.LabelText(card + "Title"), std::optional<std::string>("Soda station")) << "the first row is selected";
    // Tapping another row refills the same card, so the title is read again from the same path.
    ASSERT_TRUE(_driver.Tap("UICanvas/JournalWindow/Panel/List/Viewport/Content/SodaReward")) << _driver.LastError();
    EXPECT_EQ(_driver.LabelText(card + "Title"), std::optional<std::string>("Soda reward"));
}

} // namespace
