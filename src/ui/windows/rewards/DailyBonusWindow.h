#pragma once

#include "ui/AWindow.h"
#include "ui/ICommandCreator.h"

#include <memory>
#include <vector>

namespace Engine::Motion {
class Animator;
}

namespace Quarvel::Events {
struct Window_Show;
}

namespace Quarvel::UI {

class DailyBonusRewardItem;

// The calendar of daily-bonus days: taken days ticked, today's highlighted. Tapping today (or the
// back key) takes the gift once per showing.
class DailyBonusWindow final : public AWindow, public ICommandCreatorHolder {
public:
    std::vector<std::shared_ptr<DailyBonusRewardItem>> rewardItems;
    std::shared_ptr<Engine::Motion::Animator> animator;

    void Show();
    void GainReward();
    int BonusTier() const { return bonusTier; }
    bool OnceClicked() const { return onceClicked; }

    std::shared_ptr<ICommandCreator> CommandCreator() override { return _commandCreator; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleWindowShow(const Events::Window_Show& e);

    int bonusTier = 0;
    bool onceClicked = false;
    std::shared_ptr<ICommandCreator> _commandCreator;
};

} // namespace Quarvel::UI
