/*
 * Shows how a price splits into coins and crystals, and runs the caller's action when the balance
 * covers both parts. Show stores the action and BuyThing runs it; this code itself takes nothing
 * from the balance. The opener set in MetaGateways lets callers reach the window without naming
 * it.
 */
#include "ui/windows/ExchangeWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/BalanceController.h"
#include "meta/MetaGateways.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/windows/ShopWindow.h"

#include <string>

namespace Quarvel::UI {

void ExchangeWindow::Show(std::int32_t price_, std::int32_t fareCoins_, std::int32_t fareCryst_, std::function<void()> action_) {
    if (auto window = controller()) window->Show();
    price = price_;
    fareCoins = fareCoins_;
    fareCryst = fareCryst_;
    action = std::move(action_);
    if (buyButton) {
        // Without this, each further Show of the same window would add a listener and one click
        // would run the action several times.
        buyButton->OnClick.RemoveAllListeners();
        std::weak_ptr<ExchangeWindow> weak = SharedFromThis<ExchangeWindow>();
        buyButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->BuyThing();
        });
    }
    if (coinsLackingLabel) coinsLackingLabel->SetText(std::to_string(fareCoins));
    // For a price of 500 with 120 coins lacking, 380 are paid in coins.
    if (coinsPaidLabel) coinsPaidLabel->SetText(std::to_string(price - fareCoins));
    if (crystalsLabel) crystalsLabel->SetText(std::to_string(fareCryst));
}

void ExchangeWindow::BuyThing() {
    const auto* balance = Core::State::BalanceController::Instance();
    // The balance is read at the click, not at Show. If it falls short, the shop opens and this
    // window is not hidden.
    if (balance && balance->GetSoftCurrency() >= price - fareCoins && balance->GetHardCurrency() >= fareCryst) {
        if (action) action();
        if (auto window = controller()) window->Hide();
        return;
    }
    WindowManager::ShowWindow<ShopWindow>([](ShopWindow& shop) { shop.Show(ShopSource); });
}

void ExchangeWindow::RegisterOpener() {
    Core::State::MetaGateways::SetExchangeWindow(
        [](std::int32_t price, std::int32_t fareCoins, std::int32_t fareCryst, std::function<void()> action) {
            WindowManager::ShowWindow<ExchangeWindow>(
                [=, action = std::move(action)](ExchangeWindow& w) mutable { w.Show(price, fareCoins, fareCryst, std::move(action)); });
        });
}

} // namespace Quarvel::UI
