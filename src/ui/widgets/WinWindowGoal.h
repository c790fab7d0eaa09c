#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <memory>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::UI {

// One goal row of the win window: lit for the level's goals, with the coins it earned.
class WinWindowGoal : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Image> goalImage;
    Engine::Color activeColor = Engine::Color::White();
    Engine::Color innactiveColor{0.5f, 0.5f, 0.5f, 0.6f};
    std::shared_ptr<Engine::UI::Text> scoreText;
    std::shared_ptr<Engine::GameObject> scorePanel;

    virtual void Init(bool isActive, std::int32_t earnedScore, std::int32_t goalValue);
};

// The row of a counted goal, which also shows the value achieved.
class WinWindowMainGoal final : public WinWindowGoal {
public:
    std::shared_ptr<Engine::UI::Text> goalText;
    std::shared_ptr<Engine::GameObject> goalPanel;

    void Init(bool isActive, std::int32_t earnedScore, std::int32_t goalValue) override;
};

} // namespace Quarvel::UI
