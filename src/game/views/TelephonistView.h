#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"

#include <memory>

namespace Engine::Motion {
class Animator;
class Tween;
} // namespace Engine::Motion
namespace Engine::UI {
class Image;
}
namespace Quarvel::Events {
struct AnswerOnCall;
struct EndCall;
} // namespace Quarvel::Events

namespace Quarvel::Game {

// The telephonist at the switchboard: she answers, and her clock fills over the time a call
// takes to be accepted.
class TelephonistView : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Image> fillTimer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAnswerOnCall(const Events::AnswerOnCall& event);
    void OnEndCall(const Events::EndCall& event);
    void SetTrigger(const char* name);
    void KillFill();

    std::shared_ptr<Engine::Motion::Animator> animator;
    std::shared_ptr<Engine::Motion::Tween> fill;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
