#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/CargoType.h"
#include "game/FoodType.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::Motion {
class Sequence;
}

namespace Quarvel::Game {

// The bubble over the courier naming the food it could not get.
class CourierThinkBubble : public Engine::Component {
public:
    std::shared_ptr<Engine::GameObject> foods;
    std::shared_ptr<Engine::GameObject> cargos;
    std::map<FoodType, std::shared_ptr<Engine::GameObject>> foodIcons;
    std::map<CargoType, std::shared_ptr<Engine::GameObject>> cargoIcons;
    std::optional<FoodType> ShownFood;
    std::optional<CargoType> ShownCargo;

    void ShowFood(FoodType food, float duration);
    void ShowCargo(CargoType cargo, float duration);
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(float duration);
    void KillSequence();
    Engine::Vector3 Scale() const;
    void SetScale(Engine::Vector3 scale);

    Engine::Vector3 initialScale{1.0F, 1.0F, 1.0F};
    Engine::Vector3 scale{1.0F, 1.0F, 1.0F};
    // On the map the bubble's sprites are sized, having no scale of their own.
    std::vector<std::pair<std::weak_ptr<Engine::Component>, Engine::Vector2>> spriteSizes;
    std::shared_ptr<Engine::Motion::Sequence> seq;
};

} // namespace Quarvel::Game
