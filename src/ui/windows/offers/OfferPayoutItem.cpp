/*
 * Fills one payout item and keeps its references right when it is cloned.
 */
#include "ui/windows/offers/OfferPayoutItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quarvel::UI {

void OfferPayoutItem::Set(const std::string& amount, const std::string& term, const std::string& sprite) {
    if (amountLabel) amountLabel->SetText(amount);
    tooltipTerm = term;
    // An empty name keeps the picture already there.
    if (icon && !sprite.empty()) icon->SetSprite(sprite);
}

// The copy constructor takes over the source's pointers, so without this a clone would write to
// the source's label.
void OfferPayoutItem::RemapReferences(const Engine::UI::CloneMap& map) {
    amountLabel = map.Map(amountLabel);
    icon = map.Map(icon);
}

} // namespace Quarvel::UI
