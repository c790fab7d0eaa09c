#pragma once

#include "core/CoroutineRunner.h"
#include "core/StateController.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Events {
struct Settings_MusicChange;
struct Lobby_WillStart;
struct Level_WillStart;
} // namespace Quarvel::Events

namespace Quarvel::Core {

// Background music ("music"): one looping player with the lobby track in the lobby and the level
// tracks in turn in levels; the music switch only changes its volume.
class MusicController final : public StateController<MusicController> {
public:
    using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<ICoroutineRunner>>;

    static constexpr const char* DEFAULT_MUSIC_PATH = "Music/BGM - Raise Your Glass";
    static inline const std::vector<std::string> LEVEL_MUSIC_PATHS{"Music/BGM - Perfectly Go", "Music/BGM - Swinging"};

    MusicController(GameState& owner, std::shared_ptr<ICoroutineRunner> runner);
    ~MusicController() override;

    // Subscribes to the music switch and the lobby and level starts, makes the "SceneMusic"
    // player and starts the lobby track.
    void Init() override;
    void Reset() override;

    void OnMusicSettingsChange(const Events::Settings_MusicChange& event);
    // Full volume or silent; the track plays on either way.
    void SetVolume(bool enabled);
    void OnLobbyWillStart(const Events::Lobby_WillStart& event);
    void OnLevelWillStart(const Events::Level_WillStart& event);
    void StartPlayDefaultMusic();
    // The level tracks in turn.
    void StartPlayLevelMusic();
    // The last request wins: a load still running is stopped first.
    void StartLoadThanPlay(const std::string& resourcePath);
    void StopLoading();
    void Play();
    void Pause();

    const std::shared_ptr<Engine::AudioSource>& SceneAudioSource() const { return sceneAudioSource; }

private:
    Engine::Routine LoadThenPlay(std::string resourcePath);
    void Unsubscribe();

    std::shared_ptr<Engine::AudioSource> sceneAudioSource;
    std::shared_ptr<ICoroutineRunner> coroutineRunner;
    std::optional<Engine::RoutineHandle> loadingCoro;
    std::int32_t levelMusicIndex = 0;
    std::shared_ptr<Engine::GameObject> _musicGo;
};

} // namespace Quarvel::Core
