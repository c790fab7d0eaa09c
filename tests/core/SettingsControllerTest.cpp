/*
 * Checks that the music, sound and language settings are loaded, announced and saved in the right
 * order, and then that a state holding these controllers can be torn down at process exit. Most
 * tests run on the memory storage and read the shared journal. The whole-game test goes through
 * GameState::TryCreate and the save file instead, and the exit test runs in child processes.
 */
#include "TimeControllerTestSupport.h"

#include "core/ProjectInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/localization/LocalizationManager.h"
#include "events/SettingsEvents.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace QuarvelTest {
namespace {

using Quarvel::Core::MusicController;
using Quarvel::Core::SettingsController;
using Quarvel::Events::Settings_LanguageChange;
using Quarvel::Events::Settings_MusicChange;
using Quarvel::Events::Settings_SoundChange;

class SettingsControllerTest : public CoreControllerWorld {
protected:
    void SetUp() override {
        CoreControllerWorld::SetUp();
        // The hooks are in place before any test calls Start, so announcements made during loading
        // are journaled too.
        RecordSettings();
    }
    // Kept apart from SetUp because the whole-game test has to subscribe again after a shutdown.
    void RecordSettings() {
        Record<Settings_MusicChange>([](const Settings_MusicChange& e) { return std::string("music:") + (e.Enabled ? "on" : "off"); });
        Record<Settings_SoundChange>([](const Settings_SoundChange& e) { return std::string("sounds:") + (e.Enabled ? "on" : "off"); });
        Record<Settings_LanguageChange>([](const Settings_LanguageChange&) { return "language"; });
    }
    SettingsController& Settings() { return *SettingsController::Instance(); }
};

// Both switches are announced on loading, even sounds, which only repeats the default. Listeners
// have heard them before the start-up write and State_Loaded.
TEST_F(SettingsControllerTest, LoadingAnnouncesMusicThenSoundBeforeTheStartUpWrite) {
    Storage->Text = R"(<root version="4"><settings music="False" sounds="True"/></root>)";
    Start({"settings"});
    EXPECT_EQ(Log, (Journal{"music:off", "sounds:on", "write", "State_Loaded"}));
    EXPECT_FALSE(Settings().MusicOn());
    EXPECT_TRUE(Settings().SoundsOn());
}

TEST_F(SettingsControllerTest, AMissingSwitchStaysOnAndAFirstRunAnnouncesNothing) {
    // The lower-case "false" is read as well as the "False" that saving writes.
    Storage->Text = R"(<root version="4"><settings sounds="false"/></root>)";
    Start({"settings"});
    // The element exists but lacks music, so that switch keeps its default and is still announced
    // as on.
    EXPECT_EQ(Since(0), (Journal{"music:on", "sounds:off", "write", "State_Loaded"}));

    // Only one GameState may exist at a time, so the first must go before Start builds the next.
    State.reset();
    Log.clear();
    Storage->Text.clear();
    Start({"settings"});
    // With no save there is nothing to load and so no announcement, yet the start-up write stores
    // both defaults as "True".
    EXPECT_EQ(Log, (Journal{"write", "State_Loaded"}));
    EXPECT_NE(Storage->Text.find(R"(<settings music="True" sounds="True"/>)"), std::string::npos) << Storage->Text;
}

TEST_F(SettingsControllerTest, ANewValueIsAnnouncedAndSavedTheCurrentOneDoesNothing) {
    Start({"settings"});
    const std::size_t from = Log.size();
    Settings().SetMusicOn(true);
    Settings().SetSoundsOn(true);
    EXPECT_TRUE(Since(from).empty());

    Settings().SetMusicOn(false);
    Settings().SetSoundsOn(false);
    Settings().SetSoundsOn(false);
    // Each real change is announced and then written at once. The second SetSoundsOn(false) adds
    // neither entry.
    EXPECT_EQ(Since(from), (Journal{"music:off", "write", "sounds:off", "write"}));
    EXPECT_NE(Storage->Text.find(R"(<settings music="False" sounds="False"/>)"), std::string::npos) << Storage->Text;
}

TEST_F(SettingsControllerTest, ALanguageChangeIsAnnouncedUntilReset) {
    Start({"settings"});
    const std::size_t from = Log.size();
    auto& localization = Engine::LocalizationManager::Instance();
    localization.OnLocalizeEvent.Invoke();
    EXPECT_EQ(Since(from), (Journal{"language"}));
    Settings().Reset();
    // The event is raised again after Reset to show that the listener is gone: the journal does
    // not grow and the event's count is 0.
    localization.OnLocalizeEvent.Invoke();
    EXPECT_EQ(Since(from), (Journal{"language"}));
    EXPECT_EQ(localization.OnLocalizeEvent.Count(), 0u);
}

TEST_F(SettingsControllerTest, TheSwitchesSurviveASaveAndALoadOfTheWholeGame) {
    // Start is not used here: the state is created the way the project does it and saves to the
    // data folder.
    Quarvel::Core::GameState::TryCreate();
    ASSERT_NE(SettingsController::Instance(), nullptr);
    Settings().SetMusicOn(false);
    Settings().SetSoundsOn(false);

    // A new process on the same data folder.
    Engine::Application::Shutdown();
    // Clock and paths are given again to the application that follows the shutdown. The folder is
    // the same, so the save written by the first run is found.
    App().SetClock(Clock);
    App().AssetsPath = QUARVEL_ASSETS_DIR;
    App().DataPath = Folder.Path();
    Log.clear();
    RecordSettings();
    Quarvel::Core::GameState::TryCreate();

    EXPECT_FALSE(Settings().MusicOn());
    EXPECT_FALSE(Settings().SoundsOn());
    // The hook for State_Loaded was not subscribed again and the save file journals no writes, so
    // only the two loaded switches appear.
    EXPECT_EQ(Log, (Journal{"music:off", "sounds:off"}));
    // The music controller heard the loaded switch: silent from the start.
    ASSERT_NE(MusicController::Instance(), nullptr);
    EXPECT_EQ(MusicController::Instance()->SceneAudioSource()->Volume(), 0.0f);
}

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

// The core controllers' game state left to the static destructors at exit, without
// Application::Shutdown: its teardown must not depend on the order the other static objects were
// made and die in. The container holds only what these controllers need, and the event bus's
// statics are made first with the child ending right after the container's teardown, so that only
// the game state's teardown is judged (the bus's own teardown at exit is another matter).
int ExitStatus = 0;

struct CoreOnlyInstaller final : Engine::DI::Installer {
    void InstallBindings(Engine::DI::Container& container) override {
        container.Bind<Quarvel::Core::GameState>()
            .FromMethod([] {
                auto state = std::make_shared<Quarvel::Core::GameState>();
                using G = Quarvel::Core::GameState;
                // Music is resolved from the container while the others are constructed directly,
                // so its binding below is required.
                state->SetRegistrations({G::Constructed<Quarvel::Core::TimeController>("time"), G::Constructed<SettingsController>("settings"),
                                         G::Constructed<Quarvel::Core::SoundController>("sounds"), G::FromContainer<MusicController>("music")});
                return state;
            })
            .AsSingle();
        container.Bind<ICoroutineRunner>().FromMethod([] { return CoroutineRunner::CreateCoroutineRunner(); }).AsSingle();
        container.Bind<MusicController>().AsSingle();
    }
};

TEST(GameLibraryStaticState, ExitingWithoutShutdownIsClean) {
    // The threadsafe style runs the test binary anew for the child, which therefore starts without
    // the static objects that earlier tests made in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Static objects die in the reverse order of their making, so both orders are tried: with the
    // container's state made first, it outlives the application.
    for (const bool containerFirst : {false, true}) {
        SCOPED_TRACE(containerFirst ? "the container's state made first" : "the application made first");
        // Exit handlers and static destructors run in reverse order of registration. The handler
        // is registered after the event bus is first used and before the application and container
        // are made, so it runs once those are gone and ends the process before the bus is
        // destroyed. The status is 0 when both the state and the settings controller existed and 2
        // otherwise; a crash during teardown never reaches the handler and fails the check.
        EXPECT_EXIT(
            {
                Ostrel::Events::EventManager::Fire(Settings_LanguageChange{});
                std::atexit([] { std::_Exit(ExitStatus); }); // runs after everything made below is gone
                TempDir data;
                if (containerFirst) Engine::DI::ProjectContext::SetInstaller(Engine::DI::MakeInstaller<CoreOnlyInstaller>());
                auto& app = Engine::Application::Instance();
                app.AssetsPath = QUARVEL_ASSETS_DIR;
                app.DataPath = data.Path();
                if (!containerFirst) Engine::DI::ProjectContext::SetInstaller(Engine::DI::MakeInstaller<CoreOnlyInstaller>());
                Quarvel::Core::GameState::TryCreate();
                Engine::LocalizationManager::Instance().SetCurrentLanguage("German");
                ExitStatus = Quarvel::Core::GameState::Instance() && SettingsController::Instance() ? 0 : 2;
                std::exit(ExitStatus);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace QuarvelTest
