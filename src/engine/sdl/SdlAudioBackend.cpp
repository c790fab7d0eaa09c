/*
 * Plays clips on SDL_mixer channels and ties each started source to its channel from two sides:
 * the source keeps the channel number, and _channels maps that number back to the source. Pause,
 * stop, resume and volume changes act only when both sides agree, because a channel may since have
 * been given to another source. Decoded chunks are cached per clip until the backend is destroyed.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include "engine/Log.h"

namespace Engine::Sdl {

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("SdlAudioBackend.Open() no audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("SdlAudioBackend.Open() no audio device: {}", Mix_GetError());
        // Undoes the successful SDL_InitSubSystem() above, since no destructor will run for it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks are freed, as the mixer would otherwise still read them;
    // the device closes before its subsystem quits.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    // The key is the clip's address, so a clip has to stay in place while the backend uses it. A
    // failed decode is cached as null, which keeps the warning to one per clip.
    if (auto it = _chunks.find(&clip); it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.Bytes.data(), static_cast<int>(clip.Bytes.size())), 1);
    if (!chunk) Log::Warning("SdlAudioBackend.Chunk() cannot decode '{}': {}", clip.Name, Mix_GetError());
    _chunks[&clip] = chunk;
    return chunk;
}

void SdlAudioBackend::Play(AudioSource& source) {
    // A paused source that still owns its channel continues where it stopped instead of starting
    // over.
    if (source.BackendChannel >= 0 && _channels[source.BackendChannel] == &source && Mix_Paused(source.BackendChannel)) {
        Mix_Resume(source.BackendChannel);
        return;
    }
    if (!source.Clip()) return;
    Mix_Chunk* chunk = Chunk(*source.Clip());
    if (!chunk) return;
    // -1 as channel takes a free one, and with all 32 busy the call fails and the source stays
    // silent. -1 as loop count repeats without end.
    const int channel = Mix_PlayChannel(-1, chunk, source.Loop ? -1 : 0);
    if (channel < 0) return;
    source.BackendChannel = channel;
    _channels[channel] = &source;
    // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(source.Volume() * MIX_MAX_VOLUME));
}

void SdlAudioBackend::Pause(AudioSource& source) {
    if (source.BackendChannel >= 0 && _channels[source.BackendChannel] == &source) Mix_Pause(source.BackendChannel);
}

void SdlAudioBackend::Stop(AudioSource& source) {
    if (source.BackendChannel >= 0 && _channels[source.BackendChannel] == &source) {
        Mix_HaltChannel(source.BackendChannel);
        _channels.erase(source.BackendChannel);
    }
    // Cleared even when another source now holds the channel, whose playback is left alone.
    source.BackendChannel = -1;
}

void SdlAudioBackend::VolumeChanged(AudioSource& source) {
    if (source.BackendChannel >= 0 && _channels[source.BackendChannel] == &source) {
        Mix_Volume(source.BackendChannel, static_cast<int>(source.Volume() * MIX_MAX_VOLUME));
    }
}

} // namespace Engine::Sdl
