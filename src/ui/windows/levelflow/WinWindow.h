#pragma once

#include "core/config/defs/LevelsDefs.h"
#include "engine/motion/StateMachineBehaviour.h"
#include "ui/AWindow.h"
#include "ui/ICommandCreator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class LocalizationParamsManager;
namespace Motion {
class Animator;
class Sequence;
} // namespace Motion
namespace UI {
class Button;
class CanvasGroup;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::UI {

class BalanceWidget;
class WinWindowDoubleRewardsButton;
class WinWindowGoalsHolder;
class WinWindowGoldCounter;

// After a won level (the coins are credited already): the goal rows, a counter spinning up to
// the coins, the coins landing in the counter, and on other than hard levels an ad that
// doubles them. Its animator's states call back: the counter state starts the spin, the end
// state lets the coins land.
class WinWindow final : public AWindow, public ICommandCreatorHolder {
public:
    static constexpr float CountersTime = 2.5f;

    std::shared_ptr<Engine::UI::Text> title;
    std::shared_ptr<Engine::GameObject> content;
    std::shared_ptr<WinWindowGoldCounter> goldCounter;
    std::shared_ptr<BalanceWidget> coinsWidget;
    std::shared_ptr<Engine::GameObject> hardLevelObject;
    std::shared_ptr<Engine::GameObject> x2Object;
    std::shared_ptr<Engine::UI::Button> skipper;
    std::shared_ptr<Engine::UI::Button> btn;
    std::shared_ptr<Engine::GameObject> btnLabelCont;
    std::shared_ptr<Engine::GameObject> btnLabelSkip;
    std::shared_ptr<WinWindowDoubleRewardsButton> adButton;
    std::shared_ptr<WinWindowGoalsHolder> goalsHolder;
    std::shared_ptr<Engine::Motion::Animator> animator;

    // The title names the current level of the progress.
    void Show(const Core::Defs::LevelInfo& levelInfo, std::int32_t coins);
    // The title names the level of the given index.
    void Show(const Core::Defs::LevelInfo& levelInfo, std::int32_t coins, std::int32_t levelIndex);
    void StartCounters();
    void Finish();
    void Skip();
    void X2FuncAd(float time);

    std::shared_ptr<ICommandCreator> CommandCreator() override { return backButtonCommandCreator; }

    bool Skipped() const { return skipped; }
    bool CoinsReleased() const { return released; }
    std::int32_t TotalEarnedCoins() const { return totalEarnedCoins; }

    static void RegisterAnimationEvents();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The coins land once, whichever of the end state and the skip comes first.
    void ReleaseCoins();
    void HideSkipper();

    std::shared_ptr<Engine::LocalizationParamsManager> localeParams;
    std::vector<std::shared_ptr<Engine::UI::CanvasGroup>> canvasGroups;
    std::shared_ptr<Engine::Motion::Sequence> countersSeq;
    std::shared_ptr<Engine::Motion::Sequence> x2Seq;
    std::int32_t levelScore = 0;
    std::int32_t totalEarnedCoins = 0;
    bool isHard = false;
    bool skipped = false;
    bool released = false;
    std::shared_ptr<ICommandCreator> backButtonCommandCreator;
};

// On the animator state in which the counter spins.
class WinWindowGoldCounterState final : public Engine::Motion::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;
};

// On the animator's end state.
class WinWindowEndState final : public Engine::Motion::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;
};

} // namespace Quarvel::UI
