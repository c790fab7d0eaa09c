/*
 * Splits the goal widgets into a shared base and four small leaf classes. The base handles the
 * start, the stored goal, the text and the bar; a leaf says where its goal and current value come
 * from and which event it listens to. LevelGoalsHolder switches widgets with SetActive, and the
 * first enabling inside a level starts them.
 */
#pragma once

#include "core/config/defs/GoalInfo.h"
#include "engine/Component.h"
#include "game/BusSubscription.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI
namespace Quarvel::Events {
struct LevelScoreChange;
struct LevelLikesChange;
struct LevelEmojiChange;
struct OnOrderFullyFinished;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class AmountProgressView;

// A goal's icon on the level's interface.
class SimpleGoalWidget : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Image> goalImage;

    std::string IconSprite() const;
    Engine::GameObject* goalImageTransform() const;
    void SetActive(bool active);
    bool IsActive() const;
};

// A goal with its count "{now}/{goal}" and progress bar. The goal is read once, when the
// widget first shows in a level.
class LevelGoalWidget : public SimpleGoalWidget {
public:
    std::shared_ptr<Engine::UI::Text> balanceText;
    std::shared_ptr<AmountProgressView> progress;

    // OnEnable stores the result and RefreshView works from that copy, so a later change in the
    // level's goals doesn't reach the text.
    virtual std::int32_t GoalScore() const = 0;
    virtual std::int32_t CurScore() const = 0;
    void RefreshView(std::int32_t value);
    std::int32_t GoalScoreAtStart() const { return goalScoreAtStart; }
    bool HasStarted() const { return started; }

protected:
    void OnEnable() override;
    // Subscriptions are dropped here and not on disabling, so a started widget goes on refreshing
    // while hidden.
    void OnDestroy() override;
    // Subscribes the widget's own change event.
    virtual void Subscribe() = 0;
    // 0 without an active level, which RefreshView takes as no bar to fill.
    std::int32_t GoalValue(Core::Defs::ObjectiveType type) const;

    BusSubscriptions subscriptions;

private:
    std::int32_t goalScoreAtStart = 0;
    // Keeps a widget that is hidden and shown again from subscribing a second time.
    bool started = false;
};

class LevelScoreWidget final : public LevelGoalWidget {
public:
    std::int32_t GoalScore() const override;
    std::int32_t CurScore() const override;

protected:
    // Left to the leaf because the event type comes from the signature of its own OnChange.
    void Subscribe() override { subscriptions.Add(this, &LevelScoreWidget::OnChange); }

private:
    void OnChange(const Events::LevelScoreChange& event);
};

class LevelLikesWidget final : public LevelGoalWidget {
public:
    std::int32_t GoalScore() const override { return GoalValue(Core::Defs::ObjectiveType::LIKES); }
    std::int32_t CurScore() const override;

protected:
    void Subscribe() override { subscriptions.Add(this, &LevelLikesWidget::OnChange); }

private:
    void OnChange(const Events::LevelLikesChange& event);
};

class LevelEmojiWidget final : public LevelGoalWidget {
public:
    std::int32_t GoalScore() const override { return GoalValue(Core::Defs::ObjectiveType::EMOJI); }
    std::int32_t CurScore() const override;

protected:
    void Subscribe() override { subscriptions.Add(this, &LevelEmojiWidget::OnChange); }

private:
    void OnChange(const Events::LevelEmojiChange& event);
};

class LevelClientsWidget final : public LevelGoalWidget {
public:
    std::int32_t GoalScore() const override { return GoalValue(Core::Defs::ObjectiveType::CLIENTS); }
    std::int32_t CurScore() const override;

protected:
    void Subscribe() override { subscriptions.Add(this, &LevelClientsWidget::OnChange); }

private:
    void OnChange(const Events::OnOrderFullyFinished& event);
};

} // namespace Quarvel::Game
