/*
 * Hides the authored slots on waking, then turns them on one by one as items arrive. SetSize has
 * to come before Fit, which gives the stored size to the item.
 */
#include "ui/windows/offers/OfferLayoutFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quarvel::UI {

void OfferLayoutFitter1::Awake() {
    for (const auto& slot : layoutsOrder) {
        if (slot) slot->SetActive(false);
    }
}

void OfferLayoutFitter1::Fit(const std::shared_ptr<Engine::GameObject>& item) {
    if (!item || insertsCount >= static_cast<int>(layoutsOrder.size())) return;
    const auto& slot = layoutsOrder[static_cast<std::size_t>(insertsCount)];
    if (!slot) return;
    auto rect = Engine::UI::RectTransform::Of(*item);
    rect->SetParent(slot.get(), false);
    slot->SetActive(true);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetSizeDelta(itemSize);
    // Counted only after a placement, so a null item uses up no slot.
    insertsCount += 1;
}

} // namespace Quarvel::UI
