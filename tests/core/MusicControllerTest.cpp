/*
 * Checks which track the music player holds after level, lobby and settings events, using a
 * backend that lists every started clip in Plays. Tracks load over frames, so a test starts the
 * controllers or fires an event, lets frames pass and only then looks at the player. Comparing
 * Plays as a whole also catches restarts and tracks that should not have been heard.
 */
#include "TimeControllerTestSupport.h"

#include "engine/Log.h"
#include "events/LevelEvents.h"
#include "events/SettingsEvents.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Ostrel::Events::EventManager;
using Quarvel::Core::MusicController;
using Quarvel::Core::SettingsController;
using Quarvel::Events::Level_WillStart;
using Quarvel::Events::Lobby_WillStart;

constexpr const char* Lobby = "Music/BGM - Raise Your Glass";
constexpr const char* LevelA = "Music/BGM - Perfectly Go";
constexpr const char* LevelB = "Music/BGM - Swinging";

class MusicControllerTest : public CoreControllerWorld {
protected:
    void SetUp() override {
        CoreControllerWorld::SetUp();
        Backend = std::make_shared<RecordingAudioBackend>();
        Engine::AudioSource::SetBackend(Backend);
    }
    void TearDown() override {
        CoreControllerWorld::TearDown();
        // The recording backend stays in place until the base teardown is done, so players that go
        // away during it still have a backend.
        Engine::AudioSource::SetBackend(nullptr);
    }
    MusicController& Music() { return *MusicController::Instance(); }
    Engine::AudioSource& Player() { return *Music().SceneAudioSource(); }
    // Without a clip the name is empty, so a comparison fails instead of reading through null.
    std::string Track() { return Player().Clip() ? Player().Clip()->Name : ""; }

    std::shared_ptr<RecordingAudioBackend> Backend;
};

TEST_F(MusicControllerTest, StartsTheLobbyTrackOnALoopingPlayerThatSurvivesSceneLoads) {
    Start({"music"});
    EXPECT_TRUE(Backend->Plays.empty()) << "the track loads over frames";
    Frames(2);
    EXPECT_EQ(Track(), Lobby);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_TRUE(Player().Loop);
    EXPECT_EQ(Player().GetGameObject()->Name(), "SceneMusic");
    // Exactly one entry: the lobby track was started once.
    EXPECT_EQ(Backend->Plays, (std::vector<std::string>{Lobby}));
}

// The choice advances with each event, not with playback: the first start takes LevelA, the second
// takes LevelB, and the pending load of LevelA never gets to play.
TEST_F(MusicControllerTest, TwoLevelStartsInOneFrameOnlyPlayTheSecondTrack) {
    Start({"music"});
    Frames(2);
    EventManager::Fire(Level_WillStart());
    EventManager::Fire(Level_WillStart());
    Frames(3);
    EXPECT_EQ(Track(), LevelB);
    EXPECT_EQ(Backend->Plays, (std::vector<std::string>{Lobby, LevelB}));
}

TEST_F(MusicControllerTest, LevelTracksAlternateAndTheLobbyBringsItsOwnBack) {
    Start({"music"});
    Frames(2);
    std::vector<std::string> heard;
    // Lobby visits do not reset the alternation: after LevelA and the lobby comes LevelB, then
    // LevelA again, and after the next lobby LevelB.
    for (bool level : {true, false, true, true, false, true}) {
        if (level) {
            EventManager::Fire(Level_WillStart());
        } else {
            EventManager::Fire<Lobby_WillStart>();
        }
        Frames(2);
        heard.push_back(Track());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{LevelA, Lobby, LevelB, LevelA, Lobby, LevelB}));
}

TEST_F(MusicControllerTest, ReturningToTheLobbyWhileItsTrackPlaysDoesNotRestartIt) {
    Start({"music"});
    // Lets the track run on so that a restart would show as a smaller position.
    Frames(30);
    const float position = Player().Position();
    ASSERT_GT(position, 0.0f);
    EventManager::Fire<Lobby_WillStart>();
    Frames(2);
    EXPECT_GT(Player().Position(), position);
    EXPECT_EQ(Backend->Plays, (std::vector<std::string>{Lobby}));
}

TEST_F(MusicControllerTest, TheMusicSwitchOnlyChangesTheVolume) {
    // Settings has to be registered as well, since the switch is thrown through its controller.
    Start({"settings", "music"});
    Frames(10);
    SettingsController::Instance()->SetMusicOn(false);
    EXPECT_EQ(Player().Volume(), 0.0f);
    EXPECT_TRUE(Player().IsPlaying());
    const float position = Player().Position();
    Frames(10);
    SettingsController::Instance()->SetMusicOn(true);
    EXPECT_EQ(Player().Volume(), 1.0f);
    // The track moved on while silent, so switching the music back on resumes in mid-track and
    // adds no entry to Plays.
    EXPECT_GT(Player().Position(), position);
    EXPECT_EQ(Backend->Plays, (std::vector<std::string>{Lobby}));
}

TEST_F(MusicControllerTest, AMissingTrackEndsItsLoadWithAnErrorAndThePreviousTrackPlaysOn) {
    Start({"music"});
    Frames(2);
    Engine::ScopedLogCapture capture;
    // The current track is not stopped when a load begins, so a load that finds nothing leaves the
    // lobby music running.
    Music().StartLoadThanPlay("Music/None such");
    Frames(2);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "cant find audio clip by path Music/None such"));
    EXPECT_EQ(Track(), Lobby);
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(MusicControllerTest, PlayAndPauseToggleThePlayer) {
    Start({"music"});
    Frames(2);
    Music().Pause();
    EXPECT_FALSE(Player().IsPlaying());
    // Pauses are not counted: after two of them one Play is enough.
    Music().Pause();
    Music().Play();
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(MusicControllerTest, ResetDestroysThePlayerAndStopsListening) {
    Start({"music"});
    // No frame has passed since Start, so nothing has been played and a load is still pending when
    // Reset comes.
    EventManager::Fire(Level_WillStart());
    // Taken before Reset so that the player can still be examined after the controller has let go
    // of it.
    auto player = Music().SceneAudioSource();
    Music().Reset();
    Frames(3);
    EXPECT_TRUE(player->IsDestroyed());
    EXPECT_TRUE(Backend->Plays.empty()) << "the pending load was stopped";
    // The event must find no listener after Reset; otherwise the lobby track would appear in
    // Plays.
    EventManager::Fire<Lobby_WillStart>();
    Frames(2);
    EXPECT_TRUE(Backend->Plays.empty());
}

} // namespace
} // namespace QuarvelTest
