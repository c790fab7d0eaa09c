#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/utils/OrderedMap.h"
#include "ui/AWindow.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class CanvasGroup;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Events {
struct Window_Hide;
}

namespace Quarvel::UI {

class BoosterButton;
class StartLevelGoal;

// Before a level from the lobby: its goals and the boosters to take along. Only its play
// button starts the level; any other way of closing it switches the chosen boosters off again.
class StartLevelWindow final : public AWindow {
public:
    using ObjectiveType = Core::Defs::ObjectiveType;
    using LevelGoalSettings = Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<StartLevelGoal>>;

    std::shared_ptr<Engine::UI::CanvasGroup> canvasGroup;
    std::shared_ptr<Engine::UI::Button> startLevelButton;
    LevelGoalSettings levelGoalsDict;
    std::vector<std::shared_ptr<BoosterButton>> boosterButtons;
    std::shared_ptr<Engine::UI::Text> title;
    std::shared_ptr<Engine::GameObject> hardLevelObject;
    std::shared_ptr<Engine::GameObject> hardBoosterText;
    bool keepBoostersOnHide = false;

    void Play();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnWindowHide(const Events::Window_Hide& e);
};

} // namespace Quarvel::UI
