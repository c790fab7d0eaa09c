#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/utils/OrderedMap.h"
#include "engine/Routine.h"
#include "ui/AWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Window_Hide;
}

namespace Quarvel::UI {

class RemainingObjective;

// After a lost level: the results against the goals, try again or look at the upgrades. Every
// way of closing it reloads the scene: straight into the level after try again, else the lobby.
class RetryLevelWindow final : public AWindow {
public:
    using ObjectiveType = Core::Defs::ObjectiveType;
    using ObjectiveSettings = Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<RemainingObjective>>;

    std::shared_ptr<Engine::UI::Button> tryAgainButton;
    std::shared_ptr<Engine::UI::Button> toJournalButton;
    std::shared_ptr<Engine::UI::Image> heartMainImage;
    std::string brokenHeartSprite;
    std::string unlimitedLivesSprite;
    ObjectiveSettings objectiveSettings;

    // Throws "cant find objective GO by key {0}" for an objective without a row.
    void Show(const Core::Defs::LevelInfo& levelInfo);
    void TryAgain();
    void ToJournal();
    bool RetryRequested() const { return retryRequested; }

    // What the level achieved of an objective: the counters of the orders, the score.
    static std::int32_t Achieved(ObjectiveType type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine JournalRoutine();
    void OnWindowHide(const Events::Window_Hide& e);

    bool retryRequested = false;
    bool restarted = false;
};

} // namespace Quarvel::UI
