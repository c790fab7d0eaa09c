#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/motion/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Motion {
class Sequence;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine::UI

namespace Quarvel::Game {

// An icon that appears where something was won, flies along a curve to its counter and
// fades there. It flies on real time and is destroyed when it is done.
class FlyingIcon : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Image> _icon;
    std::shared_ptr<Engine::UI::Text> _count;
    float _pauseBeforeAppear = 0.0F;
    float _appearDuration = 0.5F;
    float _appearStartAlpha = 0.0F;
    float _appearEndAlpha = 1.0F;
    float _appearFadeDurationFactor = 0.2F;
    float _pauseAfterAppear = 0.3F;
    float _flyDuration = 1.0F;
    Engine::Motion::Ease _flyMoveEase = Engine::Motion::Ease::InOutSine;
    float _pauseAfterFly = 0.0F;
    float _disappearDuration = 0.5F;
    float _disappearEndAlpha = 0.0F;
    float _disappearFadeDurationFactor = 0.25F;
    float _disappearWaitAfter = 0.0F;

    // A new icon with a plain look under the parent.
    static std::shared_ptr<FlyingIcon> Create(Engine::GameObject& parent);

    void Configure(const std::string& sprite, const std::string& countText);
    void StartFly(std::vector<Engine::Vector3> path, std::function<void()> onFlyComplete);
    // Each of the six timings times a factor drawn between 1 - d and 1 + d of its own dispersion.
    void RandomiseTimings(float pauseBeforeAppear, float appearDuration, float pauseAfterAppear, float flyDuration, float pauseAfterFly,
                          float disappearDuration);
    bool IsFlying() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    float Alpha() const;

    std::shared_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    std::shared_ptr<Engine::Motion::Sequence> _seq;
    std::function<void()> _flyCompleteCallback;
};

} // namespace Quarvel::Game
