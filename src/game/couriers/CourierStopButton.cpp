/*
 * Links a click on the object's Button to the courier controller, which is looked up at each click
 * so that the listener keeps no pointer to it.
 */
#include "game/couriers/CourierStopButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/couriers/CourierController.h"

namespace Quarvel::Game {

void CourierStopButton::Start() {
    auto button = GetComponent<Engine::UI::Button>();
    if (!button) return;
    button->OnClick.AddListener([] {
        if (auto* couriers = CourierController::Instance()) couriers->ClearAllFoodTasks();
    });
}

} // namespace Quarvel::Game
