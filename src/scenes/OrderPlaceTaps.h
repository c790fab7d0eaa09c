#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::Iso {
class IsoClickable;
}

namespace Quarvel::Game {
class MapClientView;
}

namespace Quarvel::Scenes {

// A tap on an order place is a tap on the client standing there.
class OrderPlaceTaps final : public Engine::Component {
public:
    // The client of the place whose visit has not ended, or null.
    std::shared_ptr<Game::MapClientView> CurrentClient() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    std::shared_ptr<Engine::Iso::IsoClickable> clickable;
};

} // namespace Quarvel::Scenes
