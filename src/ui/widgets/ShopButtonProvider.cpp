/*
 * Fills one shop lot from an offer and, for the big kind, builds its reward items in rows or a
 * column. ShopView::AddOffers calls Init first and SetExpensive after it; the big lot depends on
 * that order, because its Init hides the head that SetExpensive shows. The widgets and the icon
 * config may be null and are tested before use, so a lot with fewer parts still fills the rest.
 */
#include "ui/widgets/ShopButtonProvider.h"

#include "core/components/LocaleUtils.h"
#include "core/config/OffersVisual.h"
#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/RewardsController.h"
#include "meta/purchases/PurchasesController.h"
#include "ui/widgets/PurchaseButton.h"
#include "ui/widgets/ShopView.h"

namespace Quarvel::UI {

using Core::State::RewardType;

namespace {
// Null while there is no purchases controller; callers then skip the config's sprites and still
// fill texts and prices.
std::shared_ptr<Quarvel::Configs::OffersVisual> Visual() {
    const auto* purchases = Core::State::PurchasesController::Instance();
    return purchases ? purchases->Offers().OffersVisual() : nullptr;
}
} // namespace

void ShopButtonProvider::Init(const Core::State::OfferPtr& offer, const std::string& source) {
    if (!offer) return;
    const auto visual = Visual();
    if (offer->Image != Core::State::OffersIcons::NONE && visual) {
        if (const auto* icons = visual->offersImages.Find(offer->Image)) {
            // An icon entry with an empty sprite name leaves the picture with the sprite it
            // already has.
            if (picture && !icons->Main.empty()) picture->SetSprite(icons->Main);
            if (shine && !icons->Shine.empty()) shine->SetSprite(icons->Shine);
        }
    }
    if (purchaseButton) purchaseButton->SetOffer(offer, source);
    const bool best = offer->HasSticker(Core::State::StickerType::BestPrice);
    const bool choice = offer->HasSticker(Core::State::StickerType::PlayersChoice);
    if (bestFlag) {
        bestFlag->SetActive(best || choice);
        // One flag serves both stickers, and the best price wins when the offer has both.
        if (bestFlagLabel && (best || choice))
            Utils::LocaleUtils::SetLocale(bestFlagLabel, best ? "Windows/Shop/BestPrice" : "Windows/Shop/PlayersChoise");
    }
    if (saleLabel) {
        // The label's own object is switched, so a discount of 0 hides the whole sale flag.
        saleLabel->GetGameObject()->SetActive(offer->Discount > 0);
        if (offer->Discount > 0) {
            auto* object = saleLabel->GetGameObject();
            auto parameters = object->GetComponent<Engine::LocalizationParamsManager>();
            if (!parameters) parameters = object->AddComponent<Engine::LocalizationParamsManager>();
            // The number goes in before the locale key is set, so the text has its value when the
            // key is applied: a Discount of 30 becomes SALE = "30". The params component is added
            // on first need and reused later.
            parameters->SetParameterValue("SALE", std::to_string(offer->Discount), false);
            Utils::LocaleUtils::SetLocale(saleLabel, "Windows/Shop/Sale");
        }
    }
    if (amountLabel) amountLabel->SetText(std::to_string(offer->Reward.GetHardCurrency()));
    if (titleLabel) Utils::LocaleUtils::SetLocale(titleLabel, "Monetization/Title/" + offer->OfferId);
}

// Does nothing for a plain lot, so AddOffers can call it without knowing the lot's kind.
void ShopButtonProvider::SetExpensive(const Core::State::OfferPtr&) {}

void ShopButtonProvider::SetTimer(const Core::State::OfferPtr&) {}

void ShopButtonProvider_Big::Init(const Core::State::OfferPtr& offer, const std::string& source) {
    if (head) head->SetActive(false);
    ShopButtonProvider::Init(offer, source);
    // Rows start hidden and are switched on below only once an item was built in them, so no empty
    // row shows.
    for (const auto& row : {rewardsRow0, rewardsRow1, rewardsColumn}) {
        if (row) row->SetActive(false);
    }
    if (!offer || rewardItemTemplate.empty()) return;
    const auto visual = Visual();
    // The size counts every entry, while the loop skips hard currency: crystals plus two boosters
    // give size 3, so those two items go in the column.
    const bool column = offer->Reward.Items().Size() == 3 && rewardsColumn;
    int index = 0;
    for (const auto& [kind, count] : offer->Reward.Items()) {
        if (kind == RewardType::HARD_CURRENCY) continue;
        // Without the column, items 0 and 1 go to the first row and all later ones to the second.
        const auto& parent = column ? rewardsColumn : (index / 2 == 0 ? rewardsRow0 : rewardsRow1);
        // Counted before the parent test, so a missing row drops its own items and the others keep
        // their places.
        ++index;
        if (!parent) continue;
        auto item = ShopView::Build(rewardItemTemplate, parent.get());
        if (!item) continue;
        if (auto image = item->GetComponent<Engine::UI::Image>(); image && visual) {
            if (const auto* icons = visual->boostersConsumablesIcons.Find(kind); icons && !icons->Little.empty()) image->SetSprite(icons->Little);
        }
        if (auto countObject = item->Find("Count")) {
            if (auto text = countObject->GetComponent<Engine::UI::Text>())
                text->SetText(Core::State::RewardsController::GetFormattedCountString(kind, count));
        }
        item->SetActive(true);
        parent->SetActive(true);
    }
}

void ShopButtonProvider_Big::SetExpensive(const Core::State::OfferPtr& offer) {
    if (!head || !headLabel || !offer) return;
    head->SetActive(true);
    Utils::LocaleUtils::SetLocale(headLabel, "Monetization/Title/" + offer->OfferId);
}

} // namespace Quarvel::UI
