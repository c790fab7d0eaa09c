/*
 * Pulses a ring from a running clock: Play resets the clock, Update advances it, and Apply turns
 * it into scale and alpha.
 */
#include "game/views/StationHintView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Quarvel::Game {

void StationHintView::Awake() { Apply(); }

void StationHintView::Play(bool loop) {
    playing = true;
    looping = loop;
    time = 0.0F;
    Apply();
}

void StationHintView::Stop() {
    playing = false;
    looping = false;
    Apply();
}

void StationHintView::Update() {
    if (!playing) return;
    time += Engine::Time::DeltaTime();
    // Checked before Apply: past the end fmod wraps, and the ring would start a second pulse.
    if (!looping && time >= PulseSeconds) {
        Stop();
        return;
    }
    Apply();
}

void StationHintView::Apply() {
    if (!ring) return;
    ring->SetEnabled(playing);
    // At 0.2 of 0.8 seconds the phase is 0.25, giving scale 0.9 and alpha 0.75.
    const float phase = std::fmod(time, PulseSeconds) / PulseSeconds;
    const float scale = 0.8F + 0.4F * phase;
    Engine::UI::RectTransform::Of(*ring->GetGameObject())->SetLocalScale({scale, scale, 1.0F});
    ring->SetAlpha(1.0F - phase);
}

} // namespace Quarvel::Game
