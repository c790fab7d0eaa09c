#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::Motion {
class ParticleSystem;
class Sequence;
} // namespace Engine::Motion
namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

// A goal's progress bar: it glows, fills to the new share with sparks, holds, and fades the
// glow, on real time. A new value while it runs first jumps to the last one.
class AmountProgressView : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Image> bar;
    std::shared_ptr<Engine::UI::Image> bar_over;
    std::shared_ptr<Engine::Motion::ParticleSystem> sparks;
    float fillAmountSec = 0.5F;
    float overFadeInSec = 0.2F;
    float overHoldingSec = 0.4F;
    float overFadeOutSec = 0.2F;

    void SetValue(float amount);
    void AnimateValue(float amount);
    float LastValue() const { return lastValue; }
    bool IsAnimating() const;

protected:
    void OnDestroy() override;

private:
    void Kill();
    void SetFill(float amount);
    float BarWidth() const;

    float lastValue = 0.0F;
    std::shared_ptr<Engine::Motion::Sequence> seq;
};

} // namespace Quarvel::Game
