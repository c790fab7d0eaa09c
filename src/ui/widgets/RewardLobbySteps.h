#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>

namespace Quarvel::UI {

class ChapterChestWidget;

// Runs the reward features' lobby steps in their order: the returning player, the daily bonus,
// the chapter chest. Until the lobby routine exists, the start menu runs them when it shows.
class RewardLobbySteps final : public Engine::Component {
public:
    std::shared_ptr<ChapterChestWidget> chestWidget;

    static Engine::Routine Run(std::weak_ptr<ChapterChestWidget> chestWidget);
    bool Done() const { return _done; }

protected:
    void Start() override;

private:
    bool _done = false;
};

} // namespace Quarvel::UI
