#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/TimerType.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::Motion {
class Tween;
}
namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

class FloatMaterialProperty;

// The colours of one band of the patience clock.
struct TimerColors {
    Engine::Color timerMainColor = Engine::Color::White();
    Engine::Color timerBackColor = Engine::Color::White();
    bool useBackColor = true;
    std::string timerSprite;
    bool replaceSprite = false;
};

// The patience clock over a client: it fills as the band runs out and starts again empty in
// the next band, coloured by the band.
class ClientIconTimer : public Engine::Component {
public:
    static constexpr float CatchUpSeconds = 0.15F;

    std::shared_ptr<Engine::UI::Image> timerOverImage;
    std::shared_ptr<FloatMaterialProperty> floatMaterialProperty;
    std::shared_ptr<Engine::GameObject> lowTimeWarning;
    float lowTimeThreshold = 0.3F;
    std::map<TimerType, TimerColors> timerColorSettings;

    // remaining: the share of the band left, 1 at its start. Throws "cant find key {0} in timerColorSettings".
    void UpdateTimerView(TimerType band, float remaining);
    void OnTimerStop();
    float Fill() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Motion::Tween> fillTween;
};

} // namespace Quarvel::Game
