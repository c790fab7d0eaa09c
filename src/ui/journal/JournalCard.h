#pragma once

#include "core/utils/TimeDelta.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Upgrades_TimerChange;
struct Upgrades_UpgradeTierChange;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class DeliveryAdsButton;
class JournalItem;
class JournalSpecsLayout;
class JournalTimerBar;

// The journal's detail card of the selected row: its text and characteristics, the price and
// buy button of the next tier, or the running delivery with pay-off and ad buttons.
class JournalCard final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(JournalCard)
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    std::shared_ptr<Engine::UI::Text> title;
    std::shared_ptr<Engine::UI::Text> body;
    std::shared_ptr<Engine::GameObject> upgradeRoot;
    std::shared_ptr<Engine::GameObject> compositeCostTemplate;
    std::shared_ptr<Engine::GameObject> freePriceTemplate;
    std::shared_ptr<Engine::UI::Button> upgradeButton;
    std::shared_ptr<Engine::GameObject> deliveryTimerRoot;
    std::shared_ptr<Engine::UI::Text> deliveryLabel;
    std::shared_ptr<Engine::UI::Text> upgradeCostCoins;
    std::shared_ptr<Engine::UI::Text> upgradeCostCryst;
    std::shared_ptr<Engine::GameObject> deliveryRoot;
    std::shared_ptr<Engine::GameObject> timerPlace;
    std::shared_ptr<Engine::UI::Button> payoffBtn;
    std::shared_ptr<JournalTimerBar> journalTimerBar;
    std::shared_ptr<Engine::GameObject> instantDeliveryLabel;
    std::shared_ptr<Engine::UI::Text> payoffBtnText;
    std::shared_ptr<DeliveryAdsButton> adButton;
    std::shared_ptr<JournalSpecsLayout> specLayout;

    virtual void SetCard(JournalItem* item);
    JournalItem* CurrentItem() const { return curItem; }
    TimeDelta CurrentSpan() const { return currentSpan; }
    void Buy();
    void Payoff();
    // Opens the shop with its source ("upgrade_buying", "upgrade_delivery_buyout"); the store's
    // side installs it. Without one the tap is logged.
    static void SetShopOpener(std::function<void(const std::string& source)> opener);

    void RemapReferences(const Engine::UI::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnTimerChange(const Events::Upgrades_TimerChange& event);
    void OnTierChange(const Events::Upgrades_UpgradeTierChange& event);

    JournalItem* curItem = nullptr;
    std::string localePath;
    TimeDelta currentSpan;
    std::int32_t prevBuyOutPrice = -1;
    bool listening = false;
};

} // namespace Quarvel::UI
