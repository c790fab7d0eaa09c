#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace Engine {

class AudioSource;

// Where sound goes: nothing headless, the mixer on the desktop.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void Play(AudioSource& source) = 0;
    virtual void Pause(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual void VolumeChanged(AudioSource& source) = 0;
};

// A player of one clip at a time. Its position moves on unscaled time, so sound goes on while
// the game is paused; a clip that does not loop stops at its end.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> Clip() const { return _clip; }
    // Setting another clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool Loop = false;
    // The mixer group's name; empty when the source has none.
    std::string OutputMixerGroup;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Position() const { return _position; }

    // The backend every source plays through; the default one is silent.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);
    static IAudioBackend& Backend();

    // Backend data: a channel number or similar, -1 when none.
    int BackendChannel = -1;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    float _position = 0.0f;
    bool _playing = false;
};

} // namespace Engine
