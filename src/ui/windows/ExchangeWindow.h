#pragma once

#include "ui/AWindow.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

// Offers to pay the coins a purchase lacks with crystals; sends a player without the crystals
// to the shop.
class ExchangeWindow final : public AWindow {
public:
    static constexpr const char* ShopSource = "upgrade_coins_exchange";

    std::shared_ptr<Engine::UI::Text> coinsLackingLabel;
    std::shared_ptr<Engine::UI::Text> coinsPaidLabel;
    std::shared_ptr<Engine::UI::Text> crystalsLabel;
    std::shared_ptr<Engine::UI::Button> buyButton;

    void Show(std::int32_t price, std::int32_t fareCoins, std::int32_t fareCryst, std::function<void()> action);
    void BuyThing();

    // Fills the balance controller's seam with this window.
    static void RegisterOpener();

private:
    std::int32_t price = 0;
    std::int32_t fareCoins = 0;
    std::int32_t fareCryst = 0;
    std::function<void()> action;
};

} // namespace Quarvel::UI
