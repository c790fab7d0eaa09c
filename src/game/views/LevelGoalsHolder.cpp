/*
 * Shows the widgets that match the starting level's goals and sends icons flying to them. Init
 * hides the widgets; the level start event then stores the level and shows those whose objective
 * has a value above 0. StartFlyIcon needs a widget registered for its type, but does nothing while
 * that widget is out of sight.
 */
#include "game/views/LevelGoalsHolder.h"

#include "core/config/defs/LevelsDefs.h"
#include "core/utils/AnimHelper.h"
#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/LevelEvents.h"
#include "game/views/FlyingIcon.h"
#include "game/views/LevelGoalWidgets.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Game {

void LevelGoalsHolder::Init() {
    subscriptions.Add(this, &LevelGoalsHolder::OnLevelWillStart);
    for (const auto& [type, widget] : goalsDict)
        if (widget) widget->SetActive(false);
}

void LevelGoalsHolder::OnDestroy() {
    subscriptions.Clear();
    // This override replaces the base class's cleanup, so it has to be called by hand.
    SceneSingleton::OnDestroy();
}

void LevelGoalsHolder::OnLevelWillStart(const Events::Level_WillStart& event) {
    // Stored before any widget is switched on, because a widget's OnEnable reads its goal through
    // ActiveLevel.
    activeLevel = event.LevelInfo;
    for (const auto& [type, widget] : goalsDict) {
        if (!widget) continue;
        bool shown = false;
        // Without a level shown stays false, so the widgets are all hidden.
        if (activeLevel) {
            for (const auto& [objective, value] : activeLevel->Goals.ObjectiveDict())
                if (objective == type && value > 0) shown = true;
        }
        widget->SetActive(shown);
    }
}

void LevelGoalsHolder::StartFlyIcon(Core::Defs::ObjectiveType objectiveType, Engine::Vector2 startScreenPosition, int /*value*/) {
    const auto found = goalsDict.find(objectiveType);
    if (found == goalsDict.end() || !found->second) {
        throw std::runtime_error(fmt::format("cant find level goal windget by objective type {0}",
                                             Core::Utils::EnumTraits<Core::Defs::ObjectiveType>::ToString(objectiveType)));
    }
    const auto& widget = found->second;
    // The widget can be on itself and still be hidden by a parent that is off, hence both checks.
    if (!widget->IsActive() || !widget->GetGameObject()->ActiveInHierarchy()) return;
    Engine::GameObject* parent = flyingIconParent ? flyingIconParent.get() : GetGameObject();
    auto icon = FlyingIcon::Create(*parent);
    icon->Configure(widget->IconSprite(), "");
    const auto end = Engine::UI::RectTransform::Of(*widget->goalImageTransform())->Position();
    const Engine::Vector3 start{startScreenPosition.x, startScreenPosition.y, 0.0F};
    // A bend of one to three icon sizes.
    const float unit = 40.0F;
    // The bounds passed for the bend are 40 and 120.
    auto path = Helpers::AnimHelper::GoldPath(start, end, 1.0F * unit, 3.0F * unit);
    icon->StartFly(std::move(path), nullptr);
}

} // namespace Quarvel::Game
