#pragma once

#include "core/SceneSingleton.h"
#include "core/config/defs/GoalInfo.h"
#include "engine/Math.h"
#include "game/BusSubscription.h"

#include <map>
#include <memory>

namespace Engine {
class GameObject;
}
namespace Quarvel::Core::Defs {
class LevelInfo;
}
namespace Quarvel::Events {
struct Level_WillStart;
}

namespace Quarvel::Game {

class SimpleGoalWidget;

// The level's goal widgets: those of the level's goals show, and a win on the map flies an
// icon to its widget.
class LevelGoalsHolder : public SceneSingleton<LevelGoalsHolder> {
public:
    using GoalsSettings = std::map<Core::Defs::ObjectiveType, std::shared_ptr<SimpleGoalWidget>>;

    GoalsSettings goalsDict;
    // Where flying icons are made; none: the widget's canvas.
    std::shared_ptr<Engine::GameObject> flyingIconParent;

    // Throws "cant find level goal windget by objective type {0}" for a type without a widget.
    void StartFlyIcon(Core::Defs::ObjectiveType objectiveType, Engine::Vector2 startScreenPosition, int value);
    const Core::Defs::LevelInfo* ActiveLevel() const { return activeLevel; }
    // For the level started before the holder woke (and for tests).
    void OnLevelWillStart(const Events::Level_WillStart& event);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    const Core::Defs::LevelInfo* activeLevel = nullptr;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
