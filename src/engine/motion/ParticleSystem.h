#pragma once

#include "engine/Math.h"
#include "engine/motion/MotionSystem.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace Engine::Motion {

struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float Size = 1.0f;
    Color Colour;
};

struct ParticleBurst {
    float Time = 0.0f;
    int Count = 0;
};

// The main settings of an emitter.
struct ParticleMainModule {
    float Duration = 1.0f; // seconds of emission per cycle
    bool Loop = true;
    float StartLifetime = 1.0f;
    float StartSpeed = 1.0f;
    float StartSize = 0.1f;
    Color StartColor = Color::White();
    int MaxParticles = 100;
    bool PlayOnAwake = false;
    bool UnscaledTime = false;
};

struct ParticleEmissionModule {
    bool Enabled = true;
    float RateOverTime = 10.0f;
    // Particles per unit the emitter moves, times the multiplier.
    float RateOverDistance = 0.0f;
    float RateOverDistanceMultiplier = 1.0f;
    std::vector<ParticleBurst> Bursts{};
};

// A tiny emitter: particles leave the emitter's position in random directions of the x-y plane,
// fly straight and die after their lifetime; a renderer draws Particles(). Play, Stop and Clear
// act on the particle systems below the object too unless told otherwise. Its random draws are
// its own, so effects never change the game's random sequence.
class ParticleSystem : public MotionComponent {
public:
    ParticleMainModule Main;
    ParticleEmissionModule Emission;
    // Where particles are born; PositionSource, when set, is read every step instead.
    Vector3 Position;
    std::function<Vector3()> PositionSource;

    void Play(bool withChildren = true);
    // Stops emitting; the particles alive fly on unless clear.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);

    // Playing: started, not stopped, and emitting or (once a single cycle ended) with particles
    // alive. Stopped particles fly on until they die (IsAlive).
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances by seconds (the motion system calls it every frame).
    void Simulate(float seconds);
    void MotionUpdate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void Start() override;

private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    void PlaySelf();
    void Emit(int count, Vector3 at);
    Vector3 EmitterPosition() const { return PositionSource ? PositionSource() : Position; }

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _rateCarry = 0.0f;
    float _distanceCarry = 0.0f;
    Vector3 _lastPosition;
    std::size_t _nextBurst = 0;
    std::minstd_rand _random{20240601u};
};

} // namespace Engine::Motion
