/*
 * Runs the win screen from the coin count-up to the continue button. Show fills the window and
 * triggers the animator, whose states call back: the counter state starts StartCounters, and the
 * end state calls Finish. Skip takes the short way, stopping the count and setting the final
 * amount. Both ways share the skipped and released flags, so the held coins are released once. A
 * doubling reward restarts the counter through the X2FuncAd animation event.
 */
#include "ui/windows/levelflow/WinWindow.h"

#include "core/components/LocaleUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/ProgressController.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "ui/WindowController.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/windows/levelflow/WinWindowDoubleRewardsButton.h"
#include "ui/windows/levelflow/WinWindowGoalsHolder.h"
#include "ui/windows/levelflow/WinWindowGoldCounter.h"
#include "ui/windows/rewards/CallbackCommandCreator.h"

#include <exception>
#include <mutex>
#include <string>

namespace Quarvel::UI {

namespace {
void Show(const std::shared_ptr<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// What a real click would need: the button is active in the hierarchy, enabled and interactable.
bool Usable(const std::shared_ptr<Engine::UI::Button>& button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && button->Enabled() && button->IsInteractable();
}

// The command holds the button weakly, so it does nothing if the button is gone by the time it
// runs.
ICommandCreator::Command ClickOf(const std::shared_ptr<Engine::UI::Button>& button) {
    std::weak_ptr<Engine::UI::Button> weak = button;
    return [weak] {
        if (auto pressed = weak.lock()) pressed->OnClick.Invoke();
    };
}
} // namespace

void WinWindow::RegisterAnimationEvents() {
    // The registrations are global, so repeated calls must not add them again.
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::Motion::AnimationEvents::Register("X2FuncAd", &WinWindow::X2FuncAd);
        Engine::Motion::StateBehaviours::Register<WinWindowGoldCounterState>("WinWindowGoldCounterState");
        Engine::Motion::StateBehaviours::Register<WinWindowEndState>("WinWindowEndState");
    });
}

void WinWindow::Awake() {
    AWindow::Awake();
    localeParams = GetComponent<Engine::LocalizationParamsManager>();
    // Show uses this pointer unchecked, so a missing component is added here; Awake has to run
    // before Show.
    if (!localeParams) localeParams = GetGameObject()->AddComponent<Engine::LocalizationParamsManager>();
    if (content) canvasGroups = content->GetComponentsInChildren<Engine::UI::CanvasGroup>(true);
    std::weak_ptr<WinWindow> weak = SharedFromThis<WinWindow>();
    if (skipper)
        skipper->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Skip();
        });
    if (btn)
        btn->OnClick.AddListener([weak] {
            auto self = weak.lock();
            if (auto window = self ? self->controller() : nullptr) window->Hide();
        });
    // The choice is made each time a command is asked for: the skipper while it can be pressed,
    // then the main button, else an empty command. Once HideSkipper has run, back therefore closes
    // the window instead of skipping.
    backButtonCommandCreator = std::make_shared<CallbackCommandCreator>([weak]() -> ICommandCreator::Command {
        auto self = weak.lock();
        if (!self) return {};
        if (Usable(self->skipper)) return ClickOf(self->skipper);
        if (Usable(self->btn)) return ClickOf(self->btn);
        return {};
    });
}

void WinWindow::OnDestroy() {
    // Stops both sequences, so no counter goes on running for a destroyed window.
    if (countersSeq) countersSeq->Kill();
    if (x2Seq) x2Seq->Kill();
    countersSeq.reset();
    x2Seq.reset();
}

void WinWindow::Show(const Core::Defs::LevelInfo& levelInfo, std::int32_t coins) {
    const auto* progress = Core::State::ProgressController::Instance();
    // Without a progress controller the index is 0, which the title shows as level 1.
    Show(levelInfo, coins, progress ? progress->GetCurrentLevelIndex() : 0);
}

void WinWindow::Show(const Core::Defs::LevelInfo& levelInfo, std::int32_t coins, std::int32_t levelIndex) {
    if (goalsHolder) goalsHolder->Init(levelInfo.Goals);
    levelScore = totalEarnedCoins = coins;
    isHard = levelInfo.IsHard;
    // Lets the groups under the content keep their own alpha and input settings, whatever the
    // groups above them say.
    for (const auto& group : canvasGroups) group->SetIgnoreParentGroups(true);
    Quarvel::UI::Show(btnLabelSkip, true);
    Quarvel::UI::Show(btnLabelCont, false);
    Quarvel::UI::Show(hardLevelObject, isHard);
    Quarvel::UI::Show(x2Object, isHard);
    // Holds the won coins back in the balance widget until ReleaseCoins passes the same total to
    // Release.
    if (coinsWidget) coinsWidget->Retain(totalEarnedCoins);
    if (goldCounter) {
        // The counter is set up with the full total but starts at 0, so StartCounters has the
        // whole amount to spin.
        goldCounter->Init(totalEarnedCoins);
        goldCounter->SetCurrentValue(0);
    }
    // Level indices start at 0: index 4 is shown as level 5.
    localeParams->SetParameterValue("LEVEL", std::to_string(levelIndex + 1), false);
    Utils::LocaleUtils::SetLocale(title, "Windows/Win/Title", GetGameObject());
    GetGameObject()->SetActive(true);
    if (auto window = controller()) window->Show(false);
    if (animator) {
        animator->SetBool("IsHardLevel", isHard);
        animator->SetTrigger("Show");
    }
    if (adButton) {
        std::weak_ptr<WinWindow> weak = SharedFromThis<WinWindow>();
        // The callback sets a trigger and leaves the counter alone; the doubled count starts when
        // the animation reaches X2FuncAd.
        adButton->TryInitButton(
            isHard,
            [weak] {
                auto self = weak.lock();
                if (self && self->animator) self->animator->SetTrigger("DoublePoints");
            },
            totalEarnedCoins);
    }
    Game::Tutorials::UserFlowStepsAnalytics::OnWinScreenShown();
}

void WinWindow::StartCounters() {
    // A second entry into the counter state replaces the running sequence instead of adding
    // another.
    if (countersSeq) countersSeq->Kill();
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    if (goldCounter) sequence->Append(goldCounter->GetSpinSequence(levelScore, CountersTime));
    std::weak_ptr<WinWindow> weak = SharedFromThis<WinWindow>();
    // Appended after the spin, so the animator moves on when the count is done; without a gold
    // counter the callback is the first step.
    sequence->AppendCallback([weak] {
        auto self = weak.lock();
        if (!self || !self->animator) return;
        // An exception from the trigger is logged here and does not travel up into the tween
        // update.
        try {
            self->animator->SetTrigger("CountersFinished");
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("WinWindow: CountersFinished ") + e.what());
        }
    });
    sequence->SetUnscaledTime();
    sequence->SetLink(GetGameObject());
    countersSeq = sequence;
}

void WinWindow::HideSkipper() {
    if (!skipper) return;
    skipper->SetInteractable(false);
    skipper->GetGameObject()->SetActive(false);
}

void WinWindow::ReleaseCoins() {
    // Skip and Finish can both run for one win, as the animator may still enter its end state
    // after a skip; a second Release would count the coins twice.
    if (released) return;
    released = true;
    if (coinsWidget) coinsWidget->Release(totalEarnedCoins);
}

void WinWindow::Finish() {
    HideSkipper();
    ReleaseCoins();
    // From here Skip returns at once, so a late call cannot bring the "skip" label back.
    skipped = true;
    // The end state's look: the button now reads "continue".
    Quarvel::UI::Show(btnLabelSkip, false);
    Quarvel::UI::Show(btnLabelCont, true);
}

void WinWindow::Skip() {
    // Covers a second press as well as one that comes after Finish.
    if (skipped) return;
    Quarvel::UI::Show(btnLabelSkip, true);
    Quarvel::UI::Show(btnLabelCont, false);
    skipped = true;
    HideSkipper();
    if (animator) {
        // Moves the current state to its end before the trigger is set, so the skip does not wait
        // for the rest of the animation.
        animator->Play(animator->CurrentState().Name, 1.0f);
        animator->SetTrigger("Skip");
    }
    // Killed before the final value is set; a running spin would overwrite that value and later
    // fire CountersFinished.
    if (countersSeq) countersSeq->Kill();
    countersSeq.reset();
    if (goldCounter) goldCounter->SetCurrentValue(totalEarnedCoins);
    ReleaseCoins();
}

void WinWindow::X2FuncAd(float time) {
    if (!goldCounter) return;
    // With 150 coins the counter is set up for 300 and the spin gets the added 150. The current
    // value is not put back to 0 as it is in Show. This changes the display alone;
    // totalEarnedCoins stays at 150.
    goldCounter->Init(2 * totalEarnedCoins);
    if (x2Seq) x2Seq->Kill();
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    sequence->Append(goldCounter->GetSpinSequence(totalEarnedCoins, time));
    sequence->SetUnscaledTime();
    sequence->SetLink(GetGameObject());
    x2Seq = sequence;
}

namespace {
std::shared_ptr<WinWindow> WindowOf(Engine::Motion::Animator& animator) { return animator.GetComponent<WinWindow>(); }
} // namespace

// Links the animator to the window: entering this state starts the count.
void WinWindowGoldCounterState::OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    if (auto window = WindowOf(animator)) window->StartCounters();
}

void WinWindowEndState::OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    if (auto window = WindowOf(animator)) window->Finish();
}

} // namespace Quarvel::UI
