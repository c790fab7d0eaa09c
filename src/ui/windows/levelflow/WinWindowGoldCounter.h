#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
namespace Motion {
class ParticleSystem;
class Sequence;
} // namespace Motion
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace Quarvel::UI {

// The win window's slot-machine counter: one digit reel per decimal place, units first. A reel
// shows the digit d at the local height d × cell; its strip has a second 0 at 10 × cell.
class WinWindowGoldCounter final : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> slots;
    std::vector<std::shared_ptr<Engine::Motion::ParticleSystem>> particles;

    // Shows as many reels as the sum has digits (none for 0).
    void Init(std::int32_t sum);
    void SetCurrentValue(std::int32_t value);
    // A spin of `amount` steps of one coin each within `time` seconds, from the value shown.
    std::shared_ptr<Engine::Motion::Sequence> GetSpinSequence(std::int32_t amount, float time);

    std::int32_t CurrentValue() const { return currentValue; }
    float Cell() const { return cell; }
    // The reel's local height now.
    float ReelHeight(std::size_t reel) const;

private:
    struct Spin;

    void InitFields();
    void PlaceReel(std::size_t reel, float height);
    void PlayParticles(bool play);

    std::int32_t currentValue = 0;
    float cell = 0.0f;
    std::vector<float> yPoss;
    bool fieldsInitialized = false;
};

} // namespace Quarvel::UI
