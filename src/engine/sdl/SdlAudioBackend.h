#pragma once

#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

namespace Engine::Sdl {

// Plays audio sources through SDL2_mixer, one mixer channel per playing source.
class SdlAudioBackend final : public IAudioBackend {
public:
    // Null when no audio device can be opened; the game then stays silent.
    static std::shared_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    void Play(AudioSource& source) override;
    void Pause(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);

    std::map<const AudioClip*, Mix_Chunk*> _chunks;
    std::map<int, AudioSource*> _channels;
};

} // namespace Engine::Sdl
