#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Quarvel::Game {

class FoodStation;

// The ready foods drawn on a food station: one alone, or one picture per food from two on.
class StationShowReadyFood : public Engine::Component {
public:
    std::shared_ptr<FoodStation> owner;
    std::shared_ptr<Engine::GameObject> singleFood;
    std::vector<std::shared_ptr<Engine::GameObject>> multipleFoods;

    void SetVisible(std::int32_t count);
    std::int32_t VisibleCount() const { return visibleCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReadyFoodsCountChange();

    std::int32_t visibleCount = -1;
};

// The supply gauge of a food station that uses semis: segments for what is left, or the
// empty sign while it waits for or gets its cargo.
class StationServiceIcon : public Engine::Component {
public:
    std::shared_ptr<FoodStation> owner;
    std::vector<std::shared_ptr<Engine::GameObject>> readyIcons;
    std::shared_ptr<Engine::GameObject> unreadyIcon;
    std::shared_ptr<Engine::UI::Text> counter;

    // The segments shown for semis left of a full load; 0 for a load of 0 or less.
    static std::int32_t ShownSegments(std::int32_t semis, std::int32_t fullLoad, std::int32_t segments);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quarvel::Game
