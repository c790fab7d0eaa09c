/*
 * Runs the sound controller inside a real game state and checks its click player pool, its
 * start-up and its shutdown. A click goes from PlayClick, or from a pressed button carrying the
 * clicker, to a pooled audio source and on to the recording backend, which notes the clip name in
 * Plays. Assertions therefore read either the pool or that list, and no audio device is needed.
 * Start must run before Sounds(), which dereferences the controller's instance.
 */
#include "TimeControllerTestSupport.h"

#include "core/ButtonSoundClicker.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Graphic.h" // Selectable.h needs it complete
#include "engine/ui/Selectable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::ButtonSoundClicker;
using Quarvel::Core::SettingsController;
using Quarvel::Core::SoundController;
using Quarvel::Core::StateControllerError;

class SoundControllerTest : public CoreControllerWorld {
protected:
    void SetUp() override {
        CoreControllerWorld::SetUp();
        Backend = std::make_shared<RecordingAudioBackend>();
        Engine::AudioSource::SetBackend(Backend);
    }
    void TearDown() override {
        // The base class destroys the game state here, so the controllers go while the recording
        // backend is still installed; the backend is taken away afterwards so the next test does
        // not inherit it.
        CoreControllerWorld::TearDown();
        Engine::AudioSource::SetBackend(nullptr);
    }
    SoundController& Sounds() { return *SoundController::Instance(); }
    // How many of the pool's players play now.
    int Playing() {
        int count = 0;
        // IsPlaying adds 1 for a playing source and 0 for an idle one.
        for (const auto& source : Sounds().SoundObject()->GetComponents<Engine::AudioSource>()) count += source->IsPlaying();
        return count;
    }

    std::shared_ptr<RecordingAudioBackend> Backend;
};

TEST_F(SoundControllerTest, InitLoadsTheTapSoundAndMakesAnEmptyPool) {
    Start({"settings", "sounds"});
    ASSERT_NE(Sounds().TapSound(), nullptr);
    EXPECT_EQ(Sounds().TapSound()->Name, SoundController::DEFAULT_CLICK_PATH);
    EXPECT_GT(Sounds().TapSound()->Length, 0.0f);
    EXPECT_EQ(Sounds().PoolSize(), 0u);
    ASSERT_NE(Sounds().SoundObject(), nullptr);
    EXPECT_EQ(Sounds().SoundObject()->Name(), "SceneSounds");
}

TEST_F(SoundControllerTest, ThePoolGrowsOnlyWhileEveryPlayerPlays) {
    Start({"settings", "sounds"});
    // The tap is 0.06 s long: three taps two frames apart overlap.
    for (int tap = 0; tap < 3; ++tap) {
        Sounds().PlayClick();
        Frames(1);
    }
    EXPECT_EQ(Sounds().PoolSize(), 3u);
    EXPECT_EQ(Playing(), 3);
    Frames(10); // all finished
    EXPECT_EQ(Playing(), 0);
    // All three players are idle now, so asking the pool for one must not add a fourth. The click
    // that follows has to pick this same player, which the IsPlaying check proves. The backend
    // then holds 3 + 1 = 4 plays.
    const auto first = Sounds().GetAudioSourceFromPool();
    Sounds().PlayClick();
    EXPECT_EQ(Sounds().PoolSize(), 3u);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(Backend->Plays.size(), 4u);
}

TEST_F(SoundControllerTest, WithSoundsOffATapPlaysNothingAndMakesNoPlayer) {
    Start({"settings", "sounds"});
    SettingsController::Instance()->SetSoundsOn(false);
    Sounds().PlayClick();
    EXPECT_EQ(Sounds().PoolSize(), 0u);
    EXPECT_TRUE(Backend->Plays.empty());
}

TEST_F(SoundControllerTest, AMissingTapSoundStopsTheStartUpNamingTheClip) {
    TempDir empty;
    // The path has to change before Start, because the clip is loaded during start-up; the empty
    // folder makes that load fail.
    App().AssetsPath = empty.Path();
    try {
        Start({"settings", "sounds"});
        FAIL() << "no error";
    } catch (const StateControllerError& e) {
        EXPECT_EQ(e.Key(), "sounds");
        EXPECT_NE(std::string(e.what()).find("cant find audio clip by path Sounds/SFX_-_Tap_08"), std::string::npos) << e.what();
    }
}

TEST_F(SoundControllerTest, ResetDestroysTheSoundObject) {
    Start({"sounds"});
    // Holding the pointer lets the test query the object after the controller has dropped it. The
    // frame after Reset gives the destruction time to take effect.
    auto object = Sounds().SoundObject();
    ASSERT_NE(object, nullptr);
    Sounds().Reset();
    Frames(1);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_EQ(SoundController::Instance(), nullptr);
}

TEST_F(SoundControllerTest, AButtonWithTheClickerTapsOnEveryClickAndSoDoesItsCopy) {
    Start({"settings", "sounds"});
    auto button = Engine::GameObject::Create("PlayButton");
    button->AddComponent<Engine::UI::Button>();
    button->AddComponent<ButtonSoundClicker>();
    // The copy is made before the first frame, so both clickers get the same frame to hook up to
    // their buttons. Two presses on the original and one on the copy give the three plays expected
    // below.
    auto copy = Engine::UI::Instantiate(*button);
    Frames(1);
    button->GetComponent<Engine::UI::Button>()->Press();
    button->GetComponent<Engine::UI::Button>()->Press();
    copy->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(Backend->Plays, std::vector<std::string>(3, SoundController::DEFAULT_CLICK_PATH));
}

TEST_F(SoundControllerTest, AClickerWithoutAButtonSaysSo) {
    Start({"sounds"});
    Engine::ScopedLogCapture capture;
    Engine::GameObject::Create("Plain")->AddComponent<ButtonSoundClicker>();
    Frames(1);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Warning, "ButtonSoundClicker.Start() no button on 'Plain'"));
}

} // namespace
} // namespace QuarvelTest
