#pragma once

#include "meta/RewardInfo.h"
#include "ui/AWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace Motion {
class Animator;
}
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::UI {

class ChestRewardPlaceHolder;

// Greets a returning player with the base reward; OK takes it and starts the campaign.
class PlayerReturnStartWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Button> okButton;
    std::shared_ptr<Engine::GameObject> rewardsContainer;
    std::string placeHolder = "UserInterface/Blueprints/Rewards/ChestRewardPlaceHolder"; // the slot blueprint

    void Show();
    const std::vector<std::shared_ptr<ChestRewardPlaceHolder>>& Placeholders() const { return placeholders; }

private:
    std::vector<std::shared_ptr<ChestRewardPlaceHolder>> placeholders;
};

// The wins of the running campaign.
class PlayerReturnProgressWindow final : public AWindow {
public:
    std::shared_ptr<Engine::Motion::Animator> barAnimator;
    std::shared_ptr<Engine::UI::Button> okButton;
    std::shared_ptr<Engine::UI::Text> message;

    void Show();
};

// The campaign's end: OK plays the chest animation, whose end hands the main reward to the
// chest window.
class PlayerReturnFinishWindow final : public AWindow {
public:
    std::string rewardBlueprint = "UserInterface/Blueprints/Rewards/BigChest";
    std::shared_ptr<Engine::UI::Button> okButton;
    std::shared_ptr<Engine::UI::Button> closeScrenButton;
    std::shared_ptr<Engine::UI::Text> message;
    std::shared_ptr<Engine::Motion::Animator> windowAnimator;

    void Show();
    void OnChestAnimationFinished();

    static void RegisterAnimationEvents();

private:
    void Ok();
    std::vector<Core::State::RewardInfo> rewards;
    bool _handedOver = false;
};

} // namespace Quarvel::UI
