#pragma once

#include "core/StateController.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarvel::Core {

// Sound effects ("sounds"): the button tap on a pool of players that grows only when every
// player is busy, silenced by the sound switch.
class SoundController final : public StateController<SoundController> {
public:
    static constexpr const char* DEFAULT_CLICK_PATH = "Sounds/SFX_-_Tap_08";

    using StateController::StateController;
    ~SoundController() override;

    // Creates the "SceneSounds" object with an empty pool and loads the tap sound; a missing
    // tap sound throws.
    void Init() override;
    void Reset() override;

    // The tap sound, when sounds are on.
    void PlayClick();
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    // The first player that is not playing; a new one when all play.
    std::shared_ptr<Engine::AudioSource> GetAudioSourceFromPool();

    std::size_t PoolSize() const { return sceneAudioSources ? sceneAudioSources->size() : 0; }
    const std::shared_ptr<Engine::AudioClip>& TapSound() const { return tapSound; }

private:
    void LoadClip();
    void DestroySoundObject();

    std::optional<std::vector<std::shared_ptr<Engine::AudioSource>>> sceneAudioSources;
    std::shared_ptr<Engine::AudioClip> tapSound;
    std::shared_ptr<Engine::GameObject> soundGo;
};

} // namespace Quarvel::Core
