/*
 * Turns lobby and level start events into track requests for one looping audio source. Each
 * request passes through StartLoadThanPlay, which cancels the pending load and starts LoadThenPlay
 * as a coroutine that swaps the clip once it has loaded. Init must run before a track can sound,
 * since it creates the source; Reset destroys it and ends the load.
 */
#include "core/MusicController.h"

#include "core/ProcessExit.h"
#include "engine/Application.h"
#include "engine/audio/AudioClip.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/SettingsEvents.h"

#include <limits>
#include <stdexcept>

namespace Quarvel::Core {

using Ostrel::Events::EventManager;

MusicController::MusicController(GameState& owner, std::shared_ptr<ICoroutineRunner> runner)
    : StateController(owner), coroutineRunner(std::move(runner)) {
    if (!coroutineRunner) throw std::invalid_argument("MusicController() needs a coroutine runner");
}

MusicController::~MusicController() {
    if (ProcessExit::Exiting()) return; // the bus and the routines may be gone
    Unsubscribe();
    // Stopping a routine goes through the runner, so it is attempted only while the application
    // still exists.
    if (Engine::Application::Exists()) StopLoading();
}

void MusicController::Init() {
    StateController::Init();
    EventManager::Subscribe(this, &MusicController::OnMusicSettingsChange);
    EventManager::Subscribe(this, &MusicController::OnLobbyWillStart);
    EventManager::Subscribe(this, &MusicController::OnLevelWillStart);
    // Reset clears the source, so an Init after it builds a new player, while a source still held
    // is reused.
    if (!sceneAudioSource) {
        _musicGo = Engine::GameObject::Create("SceneMusic");
        sceneAudioSource = _musicGo->AddComponent<Engine::AudioSource>();
        sceneAudioSource->Loop = true;
        _musicGo->DontDestroyOnLoad();
    }
    StartPlayDefaultMusic();
}

void MusicController::Reset() {
    // The load routine refers to this controller and its player: it ends with them.
    if (Engine::Application::Exists()) {
        StopLoading();
        if (_musicGo) Engine::Object::Destroy(_musicGo);
    }
    // The references are dropped even when the application is gone and nothing could be destroyed.
    _musicGo.reset();
    sceneAudioSource.reset();
    Unsubscribe();
}

void MusicController::Unsubscribe() {
    EventManager::Unsubscribe(this, &MusicController::OnMusicSettingsChange);
    EventManager::Unsubscribe(this, &MusicController::OnLobbyWillStart);
    EventManager::Unsubscribe(this, &MusicController::OnLevelWillStart);
}

void MusicController::OnMusicSettingsChange(const Events::Settings_MusicChange& event) { SetVolume(event.Enabled); }

void MusicController::SetVolume(bool enabled) {
    if (sceneAudioSource) sceneAudioSource->SetVolume(enabled ? 1.0f : 0.0f);
}

void MusicController::OnLobbyWillStart(const Events::Lobby_WillStart&) { StartPlayDefaultMusic(); }

void MusicController::OnLevelWillStart(const Events::Level_WillStart&) { StartPlayLevelMusic(); }

void MusicController::StartPlayDefaultMusic() { StartLoadThanPlay(DEFAULT_MUSIC_PATH); }

void MusicController::StartPlayLevelMusic() {
    if (LEVEL_MUSIC_PATHS.empty()) {
        StartPlayDefaultMusic();
        return;
    }
    // With two tracks the index 0, 1, 2 picks track 0, 1, 0; the empty list was handled above, so
    // the modulo never divides by zero.
    const auto count = static_cast<std::int32_t>(LEVEL_MUSIC_PATHS.size());
    const std::string path = LEVEL_MUSIC_PATHS[static_cast<std::size_t>(levelMusicIndex % count)];
    // The count of level starts never runs negative, however long the process lives.
    levelMusicIndex = levelMusicIndex == std::numeric_limits<std::int32_t>::max() ? 0 : levelMusicIndex + 1;
    StartLoadThanPlay(path);
}

void MusicController::StartLoadThanPlay(const std::string& resourcePath) {
    StopLoading();
    loadingCoro = coroutineRunner->StartCoroutine(LoadThenPlay(resourcePath));
}

// The handle also stays set after a load ends by itself, so StopCoroutine may be given a routine
// that has already finished.
void MusicController::StopLoading() {
    if (!loadingCoro) return;
    coroutineRunner->StopCoroutine(*loadingCoro);
    loadingCoro.reset();
}

// The path is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first co_await.
Engine::Routine MusicController::LoadThenPlay(std::string resourcePath) {
    auto request = Engine::AudioClip::LoadAsync(resourcePath);
    co_await std::static_pointer_cast<Engine::AsyncOperation>(request);
    auto clip = request->Asset;
    if (!clip) throw std::runtime_error("cant find audio clip by path " + resourcePath);
    // The source is checked after the wait, as it may have changed meanwhile. Setting the same
    // clip again would restart a track that is already in place.
    if (!sceneAudioSource || clip == sceneAudioSource->Clip()) co_return; // the track plays on
    sceneAudioSource->SetClip(clip);
    sceneAudioSource->Play();
}

void MusicController::Play() {
    if (sceneAudioSource && !sceneAudioSource->IsPlaying()) sceneAudioSource->Play();
}

void MusicController::Pause() {
    if (sceneAudioSource && sceneAudioSource->IsPlaying()) sceneAudioSource->Pause();
}

} // namespace Quarvel::Core
