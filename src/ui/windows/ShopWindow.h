#pragma once

#include "engine/Routine.h"
#include "meta/purchases/IPurchaseOffers.h"
#include "ui/AWindow.h"
#include "ui/ICommandCreator.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Button;
}
} // namespace Engine

namespace Quarvel::Events {
struct Purchase_Complete;
}

namespace Quarvel::UI {

class BalanceCrystalWidget;
class ShopView;

// The bank: a page of little lots and, behind the more-lots element, a page of big lots. It
// closes itself when the store is not ready within 2 s, and when a purchase completes.
class ShopWindow final : public AWindow, public ICommandCreatorHolder {
public:
    static constexpr float StoreWaitSeconds = 2.0f;

    std::shared_ptr<ShopView> LittleShopView;
    std::shared_ptr<ShopView> BigShopView;
    std::shared_ptr<Engine::UI::Button> closeButton;
    std::string moreElemTemplate;                        // blueprint of a button
    std::shared_ptr<BalanceCrystalWidget> crystalWidget; // optional

    void Show(const std::string& source);
    void PurchaseComplete(const std::string& offerId);
    void ShowMainBalanceCounters(bool) {}
    const std::string& Source() const { return source; }
    const Core::State::OfferPtr& ExpensiveBig() const { return expensiveBig; }

    // Fills the seams that open the purchase windows and the shop.
    static void RegisterOpeners();

    // The back key hides the window directly.
    std::shared_ptr<ICommandCreator> CommandCreator() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool ListsChanged();
    void Fill();
    Engine::Routine StoreWait();
    void OnMoreClicked();
    void Close();
    void OnPurchaseComplete(const Events::Purchase_Complete& event);

    Core::State::OfferPtr expensiveBig;
    std::string source;
    std::vector<Core::State::OfferPtr> smallBankOffers;
    std::vector<Core::State::OfferPtr> bigBankOffers;
    bool cancelInit = false;
    bool onMoreClickedOnce = false;
};

} // namespace Quarvel::UI
