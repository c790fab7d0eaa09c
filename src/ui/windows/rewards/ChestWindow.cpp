/*
 * Runs the chest presentation as a sequence of realtime waits and animator states. Configure
 * stores the rewards, the receive action and the chest, and must come before Show, which builds
 * the hidden reward slots and starts ChestRoutine. Once the chest reaches its waiting loop, Tap
 * opens it and starts RewardRoutine, which reveals the slots and then the Get button. OnGet runs
 * the receive action and hides the window. Flags shared by these steps keep a tap, a reveal or a
 * receive from happening twice.
 */
#include "ui/windows/rewards/ChestWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "meta/rewards/ChapterChestController.h"
#include "meta/rewards/RewardFlowAnalytics.h"
#include "ui/WindowController.h"
#include "ui/windows/rewards/CallbackCommandCreator.h"
#include "ui/windows/rewards/ChestRewardPlaceHolder.h"
#include "ui/windows/rewards/RewardChestAnimator.h"

#include <stdexcept>

namespace Quarvel::UI {

using Core::State::RewardFlowAnalytics;
using Chest = RewardChestAnimator::States;
using Scene = ChestWindowSceneAnimator::States;

namespace {
constexpr float StepWait = 0.5f;
constexpr float OpenWait = 1.3f;
constexpr float GetSceneDelay = 1.0f;
constexpr float HideDelay = 1.0f;

// Realtime, so the time limits below do not depend on the game's time scale.
float Now() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }

void SetActive(const std::shared_ptr<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void ChestWindow::Configure(const std::string& chestBlueprint, const std::vector<Core::State::RewardInfo>* rewards,
                            std::function<void()> onReceiveButtonClick) {
    if (chestBlueprint.empty()) throw std::invalid_argument("chestBlueprint == null!");
    if (!rewards) throw std::invalid_argument("rewardData == null!");
    getButtonClicked = false;
    // A repeated Configure replaces the chest. If the new blueprint does not load, chestAnimator
    // stays null and Show stops with an error.
    if (chestAnimator) Engine::Object::Destroy(chestAnimator->GetGameObject());
    chestAnimator.reset();
    if (auto blueprint = Engine::Blueprint::Load(chestBlueprint)) {
        auto chest = blueprint->Instantiate(chestPosition ? chestPosition.get() : GetGameObject());
        if (auto rect = chest->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
        chestAnimator = chest->GetComponent<RewardChestAnimator>();
    }
    // Copied, so the caller's list may go away afterwards. An empty list still counts as
    // configured, which is why _hasRewards is separate.
    rewardData = *rewards;
    _hasRewards = true;
    receiveButtonAction = std::move(onReceiveButtonClick);
    // The window owns the creator, so a strong capture here would form a cycle and keep the window
    // alive forever.
    std::weak_ptr<ChestWindow> weak = SharedFromThis<ChestWindow>();
    _commandCreator = std::make_shared<CallbackCommandCreator>([weak]() -> ICommandCreator::Command {
        auto self = weak.lock();
        if (!self) return {};
        // The back key does what a touch would do at this stage: open the chest while the tap text
        // shows, then press Get once it is usable. In between, the empty command is returned.
        if (self->tapText && self->tapText->ActiveSelf() && !self->openedOnce)
            return [weak] {
                if (auto s = weak.lock()) s->Tap();
            };
        if (self->GetBtnEnabled())
            return [weak] {
                if (auto s = weak.lock()) s->OnGet();
            };
        return {};
    });
}

bool ChestWindow::Configure(const std::string& chestBlueprint, std::function<void()> onReceiveCallback) {
    const auto& reward = Core::State::ChapterChestController::Instance()->GetCurrentReward();
    Configure(chestBlueprint, &reward.Rewards(), std::move(onReceiveCallback));
    return true;
}

bool ChestWindow::GetBtnEnabled() const { return getBtn && getBtn->GetGameObject()->ActiveInHierarchy() && getBtn->IsInteractable(); }

void ChestWindow::Show(bool flag) {
    userFlowAnaliticsIsActive = flag;
    if (flag) {
        if (auto* analytics = RewardFlowAnalytics::Get()) analytics->OnOpenGiftWindow();
    }
    animationIsEnded = false;
    _rewardsShown = false;
    if (!_hasRewards) {
        Engine::Log::Error("Window isn't initialized! Call Configure to do this!");
        return;
    }
    if (!chestAnimator) {
        Engine::Log::Error("Chest blueprint isn't initialized! Initialize it by Configure method!");
        return;
    }
    if (getBtn) {
        // Removed first so that showing the window again does not run OnGet twice per click.
        getBtn->OnClick.RemoveAllListeners();
        std::weak_ptr<ChestWindow> weak = SharedFromThis<ChestWindow>();
        getBtn->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnGet();
        });
        getBtn->GetGameObject()->SetActive(false);
    }
    SetActive(tapText, true);
    for (auto& slot : placeholders) Engine::Object::Destroy(slot->GetGameObject());
    placeholders.clear();
    auto slotBlueprint = Engine::Blueprint::Load(placeHolder);
    for (const auto& reward : rewardData) {
        // Without a slot blueprint the chest still plays, just with no slots.
        if (!slotBlueprint) break;
        auto object = slotBlueprint->Instantiate(layout ? layout.get() : GetGameObject());
        auto slot = object->GetComponent<ChestRewardPlaceHolder>();
        if (!slot) continue;
        object->SetActive(true);
        slot->Setup(reward);
        SetActive(slot->FLY, false); // lands once the chest is open
        placeholders.push_back(slot);
    }
    if (auto window = controller()) window->Show();
    StartRoutine(ChestRoutine());
}

Engine::Routine ChestWindow::ChestRoutine() {
    if (sceneAnimator) sceneAnimator->SetState(Scene::ShowScene);
    float start = Now();
    // Ends when the animator leaves ShowScene by itself or after 0.5 s, whichever is first. The
    // limit keeps a stuck animation from blocking the chest; without a scene animator there is no
    // wait.
    co_await Engine::WaitWhile{[this, start] { return sceneAnimator && sceneAnimator->State() == Scene::ShowScene && Now() - start < StepWait; }};
    if (!openedOnce) chestAnimator->SetState(Chest::Show);
    start = Now();
    co_await Engine::WaitWhile{[this, start] { return chestAnimator->State() == Chest::Show && Now() - start < StepWait; }};
    // Checked again after the wait, because setting WaitingLoop over a chest that a tap has begun
    // to open would undo OpenAnim.
    if (!openedOnce) {
        chestAnimator->SetState(Chest::WaitingLoop);
        if (sceneAnimator) sceneAnimator->SetState(Scene::SpotlightsAnimLoop);
    }
}

void ChestWindow::OnPointerClick(Engine::UI::PointerEventData& /*data*/) { Tap(); }

void ChestWindow::Tap() {
    // Taps count only in WaitingLoop, so those made while the chest is still coming in are
    // dropped, not remembered.
    if (openedOnce || !chestAnimator || chestAnimator->State() != Chest::WaitingLoop) return;
    openedOnce = true;
    SetActive(tapText, false);
    chestAnimator->SetState(Chest::OpenAnim);
    if (sceneAnimator) sceneAnimator->SetState(Scene::Idle);
    if (userFlowAnaliticsIsActive) {
        if (auto* analytics = RewardFlowAnalytics::Get()) analytics->OnGiftClick();
    }
    StartRoutine(RewardRoutine());
}

Engine::Routine ChestWindow::RewardRoutine() {
    const float start = Now();
    // If the animator has not reached OpenedLoop after 1.3 s, the state is forced below so the
    // rewards still appear.
    co_await Engine::WaitUntil{[this, start] { return chestAnimator->State() == Chest::OpenedLoop || Now() - start >= OpenWait; }};
    chestAnimator->SetState(Chest::OpenedLoop);
    ShowRewards();
    // The slots land one after the other, then the Get button comes.
    const float landed = landingTime + landingDelayBetweenPlaceholders * static_cast<float>(placeholders.size()) + intervalBetweenLandingAndFlipping;
    co_await Engine::WaitForSecondsRealtime{landed};
    // Set before the button appears, since OnGet ignores clicks until this is true.
    animationIsEnded = true;
    if (getBtn) {
        getBtn->GetGameObject()->SetActive(true);
        ShownGetBtn.Invoke();
        co_await Engine::WaitForSecondsRealtime{GetSceneDelay};
        if (sceneAnimator) sceneAnimator->SetState(Scene::ShowGetBtn);
    }
}

void ChestWindow::ShowRewards() {
    if (_rewardsShown) return;
    _rewardsShown = true;
    for (auto& slot : placeholders) SetActive(slot->FLY, true);
}

void ChestWindow::OnGet() {
    if (userFlowAnaliticsIsActive) {
        if (auto* analytics = RewardFlowAnalytics::Get()) analytics->OnTakeGift();
    }
    if (!animationIsEnded || getButtonClicked) return;
    // Set before the action runs, so a call to OnGet from inside the action returns early.
    getButtonClicked = true;
    if (receiveButtonAction) receiveButtonAction();
    // Crystals fly to the balance widget once the lobby has one; the window waits as if they flew.
    if (rewardData.empty()) {
        Hide();
        return;
    }
    // The window is passed as a parameter because parameters are copied into the coroutine frame.
    // A capture would live in the temporary lambda, which is gone by the time the wait ends.
    StartRoutine([](ChestWindow* self) -> Engine::Routine {
        co_await Engine::WaitForSecondsRealtime{HideDelay};
        self->Hide();
    }(this));
}

void ChestWindow::Hide() {
    if (auto window = controller()) window->Hide();
    if (userFlowAnaliticsIsActive) {
        if (auto* analytics = RewardFlowAnalytics::Get()) analytics->CloseGiftWindow();
    }
}

} // namespace Quarvel::UI
