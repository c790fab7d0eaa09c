/*
 * Emits, moves and retires simple particles. Play resets the emission clock and carries, and each
 * frame MotionUpdate passes the chosen delta time to Simulate, which ages the living particles
 * before emitting new ones by time, distance and bursts. Emitting and playing are separate flags,
 * so particles outlive the end of emission.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine::Motion {

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    // This system goes first, and the check below keeps it from being handled twice if the child
    // lookup returns it too.
    action(*this);
    if (!withChildren || !GetGameObject()) return;
    for (const auto& system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (system.get() != this) action(*system);
    }
}

void ParticleSystem::Start() {
    if (Main.PlayOnAwake && !_playing) PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Playing again while emitting doesn't restart the cycle.
    if (_emitting) return;
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _rateCarry = 0.0f;
    _distanceCarry = 0.0f;
    _nextBurst = 0;
    // Starting from the current position keeps movement made before Play from counting as distance
    // travelled.
    _lastPosition = EmitterPosition();
    // Simulate walks the bursts with one rising index, which needs them in time order.
    std::sort(Emission.Bursts.begin(), Emission.Bursts.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.Time < b.Time; });
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) {
        s._emitting = false;
        s._playing = false;
        if (clear) s._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

void ParticleSystem::Emit(int count, Vector3 at) {
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * Mathf::Pi);
    // Particles beyond MaxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < Main.MaxParticles; ++i) {
        const float a = angle(_random);
        Particle p;
        p.Position = at;
        p.Velocity = Vector3{std::cos(a), std::sin(a), 0.0f} * Main.StartSpeed;
        p.Lifetime = Main.StartLifetime;
        p.Size = Main.StartSize;
        p.Colour = Main.StartColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (auto& p : _particles) {
        p.Age += seconds;
        p.Position += p.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    if (_emitting) {
        const Vector3 at = EmitterPosition();
        const float before = _time;
        _time += seconds;
        if (Emission.Enabled) {
            _rateCarry += Emission.RateOverTime * seconds;
            _distanceCarry += Vector3::Distance(at, _lastPosition) * Emission.RateOverDistance * Emission.RateOverDistanceMultiplier;
            // Whole particles are emitted and fractions carried over: at 10 per second, a 0.25 s
            // step gives 2 and keeps 0.5, and the next gives 3.
            const int count = static_cast<int>(_rateCarry) + static_cast<int>(_distanceCarry);
            _rateCarry -= std::floor(_rateCarry);
            _distanceCarry -= std::floor(_distanceCarry);
            Emit(count, at);
            // Bursts of every cycle passed in this step.
            const float duration = std::max(Main.Duration, 1e-3f);
            // With a duration of 1 and bursts at 0 and 0.5, a looping step from 0.9 to 1.6
            // finishes the first cycle, resets the index and fires both bursts of the second. The
            // minimum duration prevents division by zero and guarantees that t advances.
            for (float t = before; !Emission.Bursts.empty();) {
                const float cycleStart = std::floor(t / duration) * duration;
                while (_nextBurst < Emission.Bursts.size() && cycleStart + Emission.Bursts[_nextBurst].Time <= _time) {
                    Emit(Emission.Bursts[_nextBurst].Count, at);
                    ++_nextBurst;
                }
                if (cycleStart + duration > _time || !Main.Loop) break;
                t = cycleStart + duration;
                _nextBurst = 0;
            }
        }
        // Updated even while emission is disabled, so enabling it later doesn't release particles
        // for the distance covered meanwhile.
        _lastPosition = at;
        if (!Main.Loop && _time >= Main.Duration) _emitting = false;
    }
    // A finished cycle stops playing once its last particle is gone.
    if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::MotionUpdate(float deltaTime, float unscaledDeltaTime) {
    if (IsAlive()) Simulate(Main.UnscaledTime ? unscaledDeltaTime : deltaTime);
}

} // namespace Engine::Motion
