#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/views/AmountProgressView.h"
#include "game/views/LevelGoalsHolder.h"

#include <memory>

namespace QuarvelTest {

// A goal widget of kind T under parent with its icon, count and bar, known to the holder by type.
template <typename T>
std::shared_ptr<T> AddGoalWidget(Quarvel::Game::LevelGoalsHolder& holder, Engine::GameObject& parent, Quarvel::Core::Defs::ObjectiveType type) {
    auto object = Engine::GameObject::Create("Widget", &parent);
    auto widget = object->AddComponent<T>();
    widget->goalImage = Engine::GameObject::Create("Icon", object.get())->AddComponent<Engine::UI::Image>();
    widget->balanceText = Engine::GameObject::Create("Text", object.get())->AddComponent<Engine::UI::Text>();
    auto bar = Engine::GameObject::Create("Bar", object.get());
    widget->progress = bar->AddComponent<Quarvel::Game::AmountProgressView>();
    widget->progress->bar = bar->AddComponent<Engine::UI::Image>();
    holder.goalsDict[type] = widget;
    return widget;
}

} // namespace QuarvelTest
