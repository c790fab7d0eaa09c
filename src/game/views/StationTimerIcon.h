#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Engine::Motion {
class Animator;
class ParticleSystem;
class Tween;
} // namespace Engine::Motion

namespace Quarvel::Game {

class AStation;
class FloatMaterialProperty;

// The clock over a station while it cooks, is refilled or recycles: it fills over the
// station's time and hides at the end.
class StationTimerIcon : public Engine::Component {
public:
    std::shared_ptr<AStation> owner;
    std::shared_ptr<FloatMaterialProperty> fillAmount;
    std::shared_ptr<Engine::Motion::ParticleSystem> boosterFx;
    // What shows; none: the icon's own object stays, only its state machine hears it.
    std::shared_ptr<Engine::GameObject> visual;

    void Show(float seconds);
    void Hide();
    bool IsShown() const { return isShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStatusChanged();
    void SetTrigger(const char* name);
    void KillFill();

    std::shared_ptr<Engine::Motion::Animator> animator;
    std::shared_ptr<Engine::Motion::Tween> fillTween;
    bool isShown = false;
};

} // namespace Quarvel::Game
