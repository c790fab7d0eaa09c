#pragma once

#include "engine/Component.h"
#include "game/stations/StationVisuals.h"

#include <memory>

namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

// The ring that pulses over a station to draw the eye: once, or until it is stopped.
class StationHintView : public Engine::Component, public IStationHint {
public:
    static constexpr float PulseSeconds = 0.8F;

    std::shared_ptr<Engine::UI::Image> ring;

    bool IsPlaying() const override { return playing; }
    void Play(bool loop) override;
    void Stop() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    bool playing = false;
    bool looping = false;
    float time = 0.0F;
};

} // namespace Quarvel::Game
