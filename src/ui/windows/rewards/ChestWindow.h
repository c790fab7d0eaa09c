#pragma once

#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "meta/RewardInfo.h"
#include "ui/AWindow.h"
#include "ui/ICommandCreator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Button;
}
} // namespace Engine

namespace Quarvel::UI {

class ChestRewardPlaceHolder;
class ChestWindowSceneAnimator;
class RewardChestAnimator;

// Presents a list of rewards as a chest: it comes in and waits, a tap opens it, the rewards land,
// and Get runs the caller's receive action once and closes the window.
class ChestWindow final : public AWindow, public Engine::UI::IPointerClickHandler, public ICommandCreatorHolder {
public:
    std::shared_ptr<Engine::GameObject> layout; // parent of the reward slots
    std::shared_ptr<Engine::GameObject> tapText;
    std::shared_ptr<Engine::UI::Button> getBtn;
    std::shared_ptr<ChestWindowSceneAnimator> sceneAnimator;
    std::shared_ptr<Engine::GameObject> chestPosition;                                   // parent of the chest
    std::string placeHolder = "UserInterface/Blueprints/Rewards/ChestRewardPlaceHolder"; // the slot blueprint
    float landingTime = 0.2f;
    float landingDelayBetweenPlaceholders = 0.05f;
    float intervalBetweenLandingAndFlipping = 0.6f;

    // Throws std::invalid_argument "chestBlueprint == null!" or "rewardData == null!".
    void Configure(const std::string& chestBlueprint, const std::vector<Core::State::RewardInfo>* rewardData,
                   std::function<void()> onReceiveButtonClick);
    // The rewards of the current level's chapter chest.
    bool Configure(const std::string& chestBlueprint, std::function<void()> onReceiveCallback);
    void Show(bool userFlowAnaliticsIsActive);
    void Hide();

    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    std::shared_ptr<ICommandCreator> CommandCreator() override { return _commandCreator; }

    bool OpenedOnce() const { return openedOnce; }
    bool GetBtnEnabled() const;
    const std::vector<std::shared_ptr<ChestRewardPlaceHolder>>& Placeholders() const { return placeholders; }
    std::shared_ptr<RewardChestAnimator> Chest() const { return chestAnimator; }
    // Raised when the Get button has been shown.
    Engine::UI::UIEvent<> ShownGetBtn;

    static constexpr const char* LittleChest = "UserInterface/Blueprints/Rewards/LittleChest";
    static constexpr const char* BigChest = "UserInterface/Blueprints/Rewards/BigChest";

private:
    void Tap();
    void OnGet();
    void ShowRewards();
    Engine::Routine ChestRoutine();
    Engine::Routine RewardRoutine();

    bool openedOnce = false;
    bool getButtonClicked = false;
    bool animationIsEnded = false;
    bool userFlowAnaliticsIsActive = false;
    bool _rewardsShown = false;
    std::shared_ptr<RewardChestAnimator> chestAnimator;
    std::vector<Core::State::RewardInfo> rewardData;
    bool _hasRewards = false;
    std::function<void()> receiveButtonAction;
    std::vector<std::shared_ptr<ChestRewardPlaceHolder>> placeholders;
    std::shared_ptr<ICommandCreator> _commandCreator;
};

} // namespace Quarvel::UI
