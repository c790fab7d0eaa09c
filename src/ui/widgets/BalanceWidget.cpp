/*
 * Keeps a currency counter in step with the balance, less the amounts still in flight. Balance
 * events, Retain, Release and ClearRetained all lead to UpdateBalance, which writes the label only
 * when the shown number has changed. The subclasses supply the balance itself, and the crystal one
 * also decides whether its plus button is visible.
 */
#include "ui/widgets/BalanceWidget.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/BalanceController.h"
#include "services/NetworkController.h"
#include "ui/widgets/StoreReadiness.h"

#include <algorithm>
#include <string>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void BalanceWidget::Awake() { landing = GetComponent<Engine::Motion::Animator>(); }

void BalanceWidget::Start() { UpdateBalance(); }

void BalanceWidget::OnEnable() { EventManager::Subscribe(this, &BalanceWidget::OnBalanceChange); }

void BalanceWidget::OnDisable() { EventManager::Unsubscribe(this, &BalanceWidget::OnBalanceChange); }

void BalanceWidget::OnBalanceChange(const Events::BalanceChange& /*event*/) { UpdateBalance(); }

int BalanceWidget::Shown() const {
    // Summed in a wider type so that it can't overflow before the clamp: a balance of 500 with 120
    // held back shows 380, and 100 with 120 held back shows 0.
    const long long shown = static_cast<long long>(ActualBalance()) + retainedBalance;
    return static_cast<int>(std::clamp<long long>(shown, 0, std::numeric_limits<int>::max()));
}

void BalanceWidget::UpdateBalance() {
    const int shown = Shown();
    // prevValue starts at -1, which Shown never returns, so the first call writes even a zero.
    if (shown == prevValue) return;
    prevValue = shown;
    if (balanceText) balanceText->SetText(std::to_string(shown));
}

void BalanceWidget::Retain(int amount) {
    retainedBalance -= amount;
    UpdateBalance();
}

void BalanceWidget::Release(int amount) {
    retainedBalance += amount;
    UpdateBalance();
    if (amount > 0 && landing && landing->HasParameter(LandTrigger)) landing->SetTrigger(LandTrigger);
}

void BalanceWidget::ClearRetained() {
    retainedBalance = 0;
    UpdateBalance();
}

Engine::Vector3 BalanceWidget::Position() const {
    auto rect = GetComponent<Engine::UI::RectTransform>();
    return rect ? rect->Position() : Engine::Vector3{};
}

int BalanceCoinsWidget::ActualBalance() const {
    const auto* balance = Core::State::BalanceController::Instance();
    return balance ? balance->GetSoftCurrency() : 0;
}

int BalanceCrystalWidget::ActualBalance() const {
    const auto* balance = Core::State::BalanceController::Instance();
    return balance ? balance->GetHardCurrency() : 0;
}

void BalanceCrystalWidget::Start() {
    BalanceWidget::Start();
    // Sets the button's first state from the flag as it stands, whether or not a window has
    // changed it already.
    SetIgnoreBtnClick(ignoreBtnClick);
}

void BalanceCrystalWidget::SetIgnoreBtnClick(bool ignore) {
    ignoreBtnClick = ignore;
    const auto* network = Quarvel::State::NetworkController::Instance();
    const bool shown = network && network->NetworkReachable() && StoreReadiness::IsStoreReady() && !ignore;
    if (plusGo) plusGo->SetActive(shown);
}

} // namespace Quarvel::UI
