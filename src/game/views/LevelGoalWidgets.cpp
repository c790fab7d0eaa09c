/*
 * Takes goals from the active level and current values from the score and orders controllers, and
 * turns them into a text and a bar. OnEnable does the one-time start once a level is active; after
 * that the change events go through RefreshView. A missing holder, level or controller counts as
 * 0.
 */
#include "game/views/LevelGoalWidgets.h"

#include "core/config/defs/LevelsDefs.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "game/views/AmountProgressView.h"
#include "game/views/LevelGoalsHolder.h"

#include <fmt/format.h>

namespace Quarvel::Game {

std::string SimpleGoalWidget::IconSprite() const { return goalImage ? goalImage->Sprite() : std::string(); }

// Falls back to the widget's own object, so an icon flying here has an end point even without an
// image.
Engine::GameObject* SimpleGoalWidget::goalImageTransform() const { return goalImage ? goalImage->GetGameObject() : GetGameObject(); }

void SimpleGoalWidget::SetActive(bool active) { GetGameObject()->SetActive(active); }

bool SimpleGoalWidget::IsActive() const { return GetGameObject()->ActiveSelf(); }

std::int32_t LevelGoalWidget::GoalValue(Core::Defs::ObjectiveType type) const {
    auto holder = LevelGoalsHolder::Instance();
    const auto* level = holder ? holder->ActiveLevel() : nullptr;
    return level ? level->Goals.GetGoalValueByType(type) : 0;
}

// Leaving before started is set lets a widget enabled outside a level try again at its next
// enabling. The goal is stored before RefreshView, which divides by it.
void LevelGoalWidget::OnEnable() {
    if (started) return;
    auto holder = LevelGoalsHolder::Instance();
    if (!holder || !holder->ActiveLevel()) return; // not in a level yet
    started = true;
    goalScoreAtStart = GoalScore();
    RefreshView(CurScore());
    Subscribe();
}

void LevelGoalWidget::OnDestroy() { subscriptions.Clear(); }

void LevelGoalWidget::RefreshView(std::int32_t value) {
    // With value 5 and goal 20 the text reads 5/20 and the bar is sent 0.25. The casts keep the
    // fraction that integer division would drop.
    if (balanceText) balanceText->SetText(fmt::format("{0}/{1}", value, goalScoreAtStart));
    // A goal of 0 has nothing to fill.
    if (goalScoreAtStart != 0 && progress) progress->AnimateValue(static_cast<float>(value) / static_cast<float>(goalScoreAtStart));
}

std::int32_t LevelScoreWidget::GoalScore() const {
    auto holder = LevelGoalsHolder::Instance();
    const auto* level = holder ? holder->ActiveLevel() : nullptr;
    return level ? level->Goals.Score : 0;
}

std::int32_t LevelScoreWidget::CurScore() const {
    const auto* score = LevelScoreController::Instance();
    return score ? score->GetCurScore() : 0;
}

void LevelScoreWidget::OnChange(const Events::LevelScoreChange& event) { RefreshView(event.NewScore); }

std::int32_t LevelLikesWidget::CurScore() const {
    const auto* orders = OrdersController::Instance();
    return orders ? orders->LikesCount : 0;
}

void LevelLikesWidget::OnChange(const Events::LevelLikesChange& event) { RefreshView(event.NewScore); }

std::int32_t LevelEmojiWidget::CurScore() const {
    const auto* orders = OrdersController::Instance();
    return orders ? orders->PositiveEmojiCount : 0;
}

void LevelEmojiWidget::OnChange(const Events::LevelEmojiChange& event) { RefreshView(event.NewScore); }

std::int32_t LevelClientsWidget::CurScore() const {
    const auto* orders = OrdersController::Instance();
    return orders ? orders->ServedClients : 0;
}

// The event serves only as a signal: the count is read again from the controller, as it stands at
// that moment.
void LevelClientsWidget::OnChange(const Events::OnOrderFullyFinished& /*event*/) { RefreshView(CurScore()); }

} // namespace Quarvel::Game
