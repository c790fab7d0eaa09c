#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace Engine::Motion {
class Animator;
}

namespace Quarvel::Events {
struct Animation_Glint;
}

namespace Quarvel::UI {

// Plays its animator's "Play1" when the glint it listens for is sent; its animation's event
// sends the next name, so glints can follow one another.
class OfferTimerAnimationHelper final : public Engine::Component {
public:
    static constexpr const char* PlayTrigger = "Play1";

    std::string listeningName;
    std::string sendingName;

    void SendEvent();

protected:
    void Start() override;
    // Listens again when enabled after its start.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGlint(const Events::Animation_Glint& event);

    std::shared_ptr<Engine::Motion::Animator> animator;
    bool started = false;
};

} // namespace Quarvel::UI
