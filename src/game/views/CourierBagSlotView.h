#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/couriers/CourierBag.h"

#include <memory>

namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

// One slot of the courier's bag at the bottom of the screen: the food in it, a red flash when
// the courier could not use it; a tap throws the food away.
class CourierBagSlotView : public Engine::Component, public ICourierBagSlotView, public Engine::UI::IPointerClickHandler {
public:
    std::shared_ptr<Engine::UI::Image> icon;
    std::shared_ptr<Engine::UI::Image> frame;
    std::weak_ptr<CourierBag> bag;
    int index = 0;

    void SetActive(bool active) override;
    void Show(FoodType food) override;
    void Hide(FoodType food) override;
    void ShowFailFx() override;
    void OnPointerClick(Engine::UI::PointerEventData& data) override;

    FoodType Shown() const { return shown; }

protected:
    void Update() override;

private:
    FoodType shown = FoodType::NONE;
    float failLeft = 0.0F;
    float popLeft = 0.0F;
};

} // namespace Quarvel::Game
