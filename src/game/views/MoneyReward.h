#pragma once

#include "engine/Component.h"
#include "game/stations/StationVisuals.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Motion {
class ParticleSystem;
class Sequence;
} // namespace Engine::Motion
namespace Engine::UI {
class Text;
}

namespace Quarvel::Game {

// The coins earned at a client or at the garbage station: "+{0}" ("+{0} x2" while income is
// doubled; the amount shown is the undoubled one), and score icons fly to the score goal.
class MoneyReward : public Engine::Component, public IMoneyEffect {
public:
    std::shared_ptr<Engine::Motion::ParticleSystem> effect;
    std::shared_ptr<Engine::UI::Text> valueText;

    static std::string Caption(std::int32_t amount, bool doubled);

    void PlayWithDelay(std::int32_t amount, float delay);
    void Play(std::int32_t amount);
    void Show(std::int32_t amount) override { Play(amount); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Motion::Sequence> fade;
};

} // namespace Quarvel::Game
