/*
 * Declares a component that mirrors a bus event into a text; it stores no count itself, so the
 * number shown is the one last sent.
 */
#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"

#include <memory>

namespace Engine::UI {
class Text;
}
namespace Quarvel::Events {
struct CallsLeftCountChange;
}

namespace Quarvel::Game {

// The number of calls still to come.
class LevelCallsCount : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> countText;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCallsLeftCountChange(const Events::CallsLeftCountChange& event);

    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
