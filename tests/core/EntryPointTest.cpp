/*
 * Follows start-up from the first scene to the start menu, both inside the test process and by
 * running the built game. The in-process tests swap in a consent that is already accepted, load a
 * scene, run frames and then read the journal, the save storage and the quit reason. The binary
 * tests see only standard output, the exit status and the data folder. Scenes must be registered
 * before one is loaded, and faults such as a failing write are set before that load.
 */
#include "GameStateTestSupport.h"

#include "core/ApplicationDisabler.h"
#include "core/EntryPoint.h"
#include "core/SaveWarningNotice.h"
#include "engine/Preferences.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/Shell.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace QuarvelTest {
namespace {

// A consent that is settled from the start, so start-up is not held up waiting for an answer. The
// calls that would change or send it do nothing.
class AcceptedConsent final : public Quarvel::IConsentService {
public:
    bool BackendUpToDate() const override { return true; }
    PolicyStateType PolicyState() const override { return PolicyStateType::Accepted; }
    void UploadToServer() override {}
    void CheckNewPolicy() override {}
    void AcceptPolicy() override {}
};

class EntryPointTest : public ProjectWorld {
protected:
    void OpenStartup() {
        Quarvel::Scenes::RegisterScenes({std::make_shared<AcceptedConsent>(), nullptr});
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    }
    // Counts the journal's entries for a loaded state, so a second load would show even if no
    // second state were built.
    int Reloads() const { return static_cast<int>(std::count(Log.begin(), Log.end(), "State_Loaded")); }
};

TEST_F(EntryPointTest, TheStateIsBuiltOnceFromTheEntryPointThenFoundByTheLevelScene) {
    OpenStartup();
    EXPECT_EQ(Quarvel::Core::GameState::Instance(), nullptr); // nothing before consent is settled
    // Loading the scene alone builds no state; this frame does that and shows the menu.
    Frames(1);
    auto menu = Quarvel::Scenes::FindStartMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->ActiveInHierarchy());
    EXPECT_EQ(App().TargetFrameRate, 60);
    EXPECT_EQ(StatesBuilt, 1);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(Storage->Writes, 1);

    App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex); // its installer asks again
    Frames(1);
    // All three counts stay at 1: the level scene finds the existing state, and neither loads nor
    // writes it again.
    EXPECT_EQ(StatesBuilt, 1);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(Storage->Writes, 1);
}

TEST_F(EntryPointTest, TheLevelSceneOpenedFirstBuildsTheStateThroughItsInstaller) {
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
    // No frame is run first, so the state must exist as soon as the scene load returns.
    EXPECT_NE(Quarvel::Core::GameState::Instance(), nullptr);
    EXPECT_EQ(Reloads(), 1);
}

TEST_F(EntryPointTest, AControllerFailingInItsSetUpEndsTheRunWithItsKey) {
    // The controller registered as "b" is made to throw in its PostInit step, and the quit reason
    // below must carry the step, the key and the thrown text.
    FailOn["b"] = "PostInit";
    OpenStartup();
    Frames(1);
    EXPECT_TRUE(App().QuitRequested());
    EXPECT_NE(App().ExitCode(), 0);
    EXPECT_EQ(Quarvel::Utils::ApplicationDisabler::QuitReason(),
              "EntryPoint.Start() the game state failed to load: GameState.PostInit() Error in 'b': boom");
    // The menu object exists but stays hidden, and no loaded entry was logged because the failure
    // came before it.
    EXPECT_FALSE(Quarvel::Scenes::FindStartMenu()->ActiveSelf());
    EXPECT_EQ(Reloads(), 0);
}

// A progress that is not being saved is shown over every screen until a write succeeds again.
TEST_F(EntryPointTest, ASaveThatCannotBeWrittenShowsAWarningOverEveryScreen) {
    Storage->FailWrites = true;
    OpenStartup();
    Frames(2);
    auto notice = App().Scenes().FindObjectOfType<Quarvel::Core::SaveWarningNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Showing());
    auto label = notice->Banner()->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::UI::Text>()->GetText(), "Your progress is not being saved. See the game's log for why.");

    App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
    Frames(1);
    // The same notice is asked again after the scene change, so it must have outlived the scene it
    // appeared in.
    EXPECT_TRUE(notice->Showing());
    Storage->FailWrites = false;
    // One successful write is enough to take the warning down.
    Quarvel::Core::GameState::Instance()->Save();
    Frames(1);
    EXPECT_FALSE(notice->Showing());
}

// A start-up that cannot show its menu fails, naming what it looked for.
TEST_F(EntryPointTest, AMissingAssetsFolderOrStartMenuEndsTheStartUpNamingIt) {
    struct Case {
        const char* Name;
        std::filesystem::path Assets;
        std::string Reason;
    };
    const std::filesystem::path none = Folder.Path() / "no-assets";
    // The first case points at a folder that does not exist. The second points at one that does
    // but holds no blueprint, so start-up gets past the folder check and fails later, in the menu
    // screen.
    const Case cases[] = {
        {"no assets folder", none, "EntryPoint.Start() no assets folder at '" + none.string() + "'"},
        {"no start-menu blueprint", Folder.Path(),
         "StartMenuScreen.Awake() no start-menu blueprint at 'UserInterface/Blueprints/WindowsBlueprints/StartMenuWindow'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a fresh application, since the one before it has already been asked to
        // quit. The assets path is set after the set-up and before the scene is opened, which is
        // when it is needed.
        Engine::Application::Shutdown();
        SetUp();
        App().AssetsPath = c.Assets;
        OpenStartup();
        Frames(1);
        EXPECT_TRUE(App().QuitRequested());
        EXPECT_NE(App().ExitCode(), 0);
        EXPECT_EQ(Quarvel::Utils::ApplicationDisabler::QuitReason(), c.Reason);
    }
}

TEST_F(EntryPointTest, TheConsentIsStoredUnderTheConsentKeys) {
    auto& consent = com::brasmo::gdpr::GDPR::Instance();
    EXPECT_EQ(consent.PolicyState(), Quarvel::IConsentService::PolicyStateType::None);
    consent.AcceptPolicy();
    Engine::Application::Shutdown(); // read back from the file
    // The new application is pointed at the same folder before the preferences are read, so they
    // come from what was stored there.
    App().DataPath = Folder.Path();
    auto& preferences = Engine::Preferences::Instance();
    EXPECT_EQ(preferences.GetInt("com.brasmo.gdpr.state"), 1);
    // The fallback of 7 tells a stored 0 from a missing key, which would give 7.
    EXPECT_EQ(preferences.GetInt("com.brasmo.gdpr.backend_up_to_date", 7), 0);
    EXPECT_EQ(preferences.GetString("com.brasmo.gdpr.update_time"), "1767225600");
    EXPECT_EQ(com::brasmo::gdpr::GDPR::Instance().PolicyState(), Quarvel::IConsentService::PolicyStateType::Accepted);
}

// Runs the built game; its standard output and exit status.
std::pair<std::string, int> RunGame(const std::string& arguments) {
    // Error output is dropped, so only standard output can be matched. The arguments reach a shell
    // as they are, which is why callers put the data folder in quotes.
    return QuarvelTest::RunShell(std::string(QUARVEL_BINARY) + " " + arguments + " 2>/dev/null");
}

TEST(QuarvelBinary, AHeadlessRunWithConsentReachesTheStartMenu) {
    TempDir folder;
    const auto [output, status] = RunGame("--headless --accept-consent --data-dir '" + folder.Path().string() + "'");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("quarvel: start-up complete after 1 frames: the start menu is shown; the lobby/level scene (build index 1) "
                          "would load next"),
              std::string::npos)
        << output;
    // The save file shows that the run wrote its state as well as reporting success.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save.xml"));
}

TEST(QuarvelBinary, AHeadlessRunWhoseSaveCannotBeWrittenEndsWithAFailure) {
    TempDir folder;
    std::filesystem::create_directories(folder.Path() / "save.xml"); // a folder where the save goes
    const auto [output, status] = RunGame("--headless --accept-consent --data-dir '" + folder.Path().string() + "'");
    // The status differs from the 0 of a good run and from the 2 of missing consent, so a caller
    // can tell the cases apart without reading the text.
    EXPECT_EQ(status, 3) << output;
    EXPECT_NE(output.find("quarvel: progress is not being saved: the save could not be written to '"), std::string::npos) << output;
}

TEST(QuarvelBinary, AHeadlessRunWithoutConsentStopsWithAReason) {
    TempDir folder;
    const auto [output, status] = RunGame("--headless --data-dir '" + folder.Path().string() + "'");
    EXPECT_EQ(status, 2) << output;
    EXPECT_NE(output.find("run with --accept-consent"), std::string::npos) << output;
    // Without consent the run ends before anything is saved.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.xml"));

    // A frame count that is not a number is refused with a status of its own.
    const auto [usage, usageStatus] = RunGame("--frames zero");
    EXPECT_EQ(usageStatus, 64);
}

} // namespace
} // namespace QuarvelTest
