/*
 * Play samples the clip at time 0 at once, and MotionUpdate then plays the span between the last
 * time and the new one until a clip that does not loop reaches its length.
 */
#include "engine/motion/ClipAnimation.h"

#include "engine/GameObject.h"

namespace Engine::Motion {

void ClipAnimation::Start() {
    if (PlayAutomatically && !_playing) Play();
}

void ClipAnimation::Play() {
    if (!Clip) return;
    _playing = true;
    _fresh = true;
    _time = 0.0;
    if (GetGameObject()) SampleClip(*Clip, *GetGameObject(), 0.0);
}

void ClipAnimation::Stop() { _playing = false; }

void ClipAnimation::MotionUpdate(float deltaTime, float unscaledDeltaTime) {
    if (!_playing || !Clip || !GetGameObject()) return;
    // Keeps this object valid for the line after PlayClipSpan, even if that call drops its last
    // other owner.
    const auto keepAlive = shared_from_this();
    // The first span after Play starts at -1, so time 0 lies inside it and not on its edge.
    const double prev = _fresh ? -1.0 : _time;
    _fresh = false;
    _time += UnscaledTime ? unscaledDeltaTime : deltaTime;
    PlayClipSpan(*Clip, *GetGameObject(), prev, _time);
    if (!Clip->Loop && _time >= Clip->Length) _playing = false;
}

} // namespace Engine::Motion
