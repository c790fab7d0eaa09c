#pragma once

#include "engine/Component.h"
#include "meta/purchases/IPurchaseOffers.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Events {
struct Purchase_Started;
struct PurchasingError;
struct Purchase_Complete;
struct Purchase_Done;
} // namespace Quarvel::Events

namespace Quarvel::UI {

// The price button of a lot or an offer view: shows the store's price, starts the purchase and
// stays blocked while any purchase runs.
class PurchaseButton final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> priceLabel;
    std::shared_ptr<Engine::UI::Text> currencyLabel;
    std::shared_ptr<Engine::GameObject> crystalIcon;
    std::shared_ptr<Engine::GameObject> busyIndicator; // optional
    std::string source;

    void SetOffer(Core::State::OfferPtr offer, std::string purchaseSource);
    void ButtonClicked();
    void BlockButton(bool block);
    const Core::State::OfferPtr& Offer() const { return offer; }
    bool Blocked() const { return blocked; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarted(const Events::Purchase_Started& event);
    void OnError(const Events::PurchasingError& event);
    void OnComplete(const Events::Purchase_Complete& event);
    void OnDone(const Events::Purchase_Done& event);

    Core::State::OfferPtr offer;
    std::shared_ptr<Engine::UI::Button> button;
    bool priceless = false;
    bool blocked = false;
};

} // namespace Quarvel::UI
