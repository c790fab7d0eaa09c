#pragma once

#include "engine/Component.h"
#include "meta/purchases/IPurchaseOffers.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::UI {

class PurchaseButton;

// One lot of the shop: the offer's picture, crystals, title, stickers and price button.
class ShopButtonProvider : public Engine::Component {
public:
    std::shared_ptr<PurchaseButton> purchaseButton;
    std::shared_ptr<Engine::UI::Text> amountLabel;
    std::shared_ptr<Engine::UI::Text> titleLabel; // optional
    std::shared_ptr<Engine::UI::Image> picture;
    std::shared_ptr<Engine::UI::Image> shine;        // optional
    std::shared_ptr<Engine::GameObject> bestFlag;    // optional; its first text shows the sticker
    std::shared_ptr<Engine::UI::Text> bestFlagLabel; // optional
    std::shared_ptr<Engine::UI::Text> saleLabel;     // optional; the sale flag is its object
    std::shared_ptr<Engine::GameObject> slot;

    virtual void Init(const Core::State::OfferPtr& offer, const std::string& source);
    virtual void SetExpensive(const Core::State::OfferPtr& offer);
    virtual void SetTimer(const Core::State::OfferPtr& offer);
};

class ShopButtonProvider_Lil final : public ShopButtonProvider {};

// A lot of several reward kinds: the kinds besides crystals as items in two rows, or in a column
// when there are three kinds; a head marks the most expensive one.
class ShopButtonProvider_Big final : public ShopButtonProvider {
public:
    std::shared_ptr<Engine::GameObject> rewardsRow0;
    std::shared_ptr<Engine::GameObject> rewardsRow1;
    std::shared_ptr<Engine::GameObject> rewardsColumn;
    std::string rewardItemTemplate;              // blueprint: an Image with a child "Count" text
    std::shared_ptr<Engine::GameObject> head;    // optional
    std::shared_ptr<Engine::UI::Text> headLabel; // optional

    void Init(const Core::State::OfferPtr& offer, const std::string& source) override;
    void SetExpensive(const Core::State::OfferPtr& offer) override;
};

} // namespace Quarvel::UI
