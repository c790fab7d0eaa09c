/*
 * Tracks the playback state of a source and tells one process-wide backend about each change.
 * Update advances the position by unscaled frame time and decides when a clip loops or ends, so
 * timing works even with the silent backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Application.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Fills the slot when no backend is given, so that Backend() can hand out a reference without a
// null test.
class SilentBackend final : public IAudioBackend {
public:
    void Play(AudioSource&) override {}
    void Pause(AudioSource&) override {}
    void Stop(AudioSource&) override {}
    void VolumeChanged(AudioSource&) override {}
};

std::shared_ptr<IAudioBackend>& CurrentBackend() {
    static std::shared_ptr<IAudioBackend> backend = std::make_shared<SilentBackend>();
    return backend;
}

} // namespace

void AudioSource::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    CurrentBackend() = backend ? std::move(backend) : std::make_shared<SilentBackend>();
}

IAudioBackend& AudioSource::Backend() { return *CurrentBackend(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Stopped before the clip is replaced, so the backend still sees the old clip on the source.
    if (_playing) Stop();
    _clip = std::move(clip);
    _position = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Backend().VolumeChanged(*this);
}

void AudioSource::Play() {
    if (!_clip) return;
    // A clip that ran to its end starts over, while a paused one goes on from where it was.
    if (!_playing && _clip->Length > 0 && _position >= _clip->Length) _position = 0.0f;
    _playing = true;
    Backend().Play(*this);
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    Backend().Pause(*this);
}

void AudioSource::Stop() {
    const bool was = _playing;
    _playing = false;
    _position = 0.0f;
    // The backend hears of a stop only if the source was playing; the position is rewound either
    // way, which also resets a paused source.
    if (was) Backend().Stop(*this);
}

void AudioSource::Update() {
    if (!_playing || !_clip) return;
    _position += Time::UnscaledDeltaTime();
    // Without a positive length there is no end to reach, and fmod would have no valid divisor.
    if (_clip->Length <= 0) return;
    if (_position >= _clip->Length) {
        if (Loop) {
            // Keeps the overshoot: position 2.1 in a clip of 2.0 s becomes about 0.1, so loops do
            // not drift.
            _position = std::fmod(_position, _clip->Length);
        } else {
            _playing = false;
            _position = _clip->Length;
            Backend().Stop(*this);
        }
    }
}

void AudioSource::OnDestroy() { Stop(); }

} // namespace Engine
