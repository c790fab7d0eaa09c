/*
 * Plays the tap sound and other clips on audio sources that sit together on one scene object. Init
 * makes the object and an empty pool and loads the clip; each Play then takes an idle source or
 * adds one. Reset drops the object together with its pool, so Init has to run again before the
 * next Play.
 */
#include "core/SoundController.h"

#include "core/ProcessExit.h"
#include "core/SettingsController.h"
#include "engine/Application.h"

#include <stdexcept>
#include <string>

namespace Quarvel::Core {

SoundController::~SoundController() {
    if (!ProcessExit::Exiting()) DestroySoundObject(); // else the scene objects may be gone
}

void SoundController::Init() {
    StateController::Init();
    // An engaged pool, even an empty one, marks the controller as set up; a second Init would
    // otherwise replace the object and lose the sources on it.
    if (sceneAudioSources) return;
    soundGo = Engine::GameObject::Create("SceneSounds");
    sceneAudioSources.emplace();
    LoadClip();
    soundGo->DontDestroyOnLoad();
}

void SoundController::LoadClip() {
    tapSound = Engine::AudioClip::Load(DEFAULT_CLICK_PATH);
    if (!tapSound) throw std::runtime_error(std::string("cant find audio clip by path ") + DEFAULT_CLICK_PATH);
}

void SoundController::Reset() {
    StateController::Reset();
    DestroySoundObject();
}

void SoundController::DestroySoundObject() {
    // At shutdown the engine has destroyed every object already.
    if (soundGo && Engine::Application::Exists()) Engine::Object::Destroy(soundGo);
    soundGo.reset();
    sceneAudioSources.reset();
}

void SoundController::PlayClick() {
    const auto* settings = SettingsController::Instance();
    if (settings && settings->SoundsOn()) Play(tapSound);
}

void SoundController::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    auto source = GetAudioSourceFromPool();
    source->SetClip(clip);
    source->Play();
}

// The source is not reserved: it counts as free until it plays, so two calls without a Play
// between them can return the same one.
std::shared_ptr<Engine::AudioSource> SoundController::GetAudioSourceFromPool() {
    if (!sceneAudioSources || !soundGo) throw std::logic_error("SoundController.GetAudioSourceFromPool() called before Init");
    for (const auto& source : *sceneAudioSources) {
        if (!source->IsPlaying()) return source;
    }
    auto source = soundGo->AddComponent<Engine::AudioSource>();
    sceneAudioSources->push_back(source);
    return source;
}

} // namespace Quarvel::Core
