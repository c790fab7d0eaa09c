/*
 * Puts the bought offer's picture in the window, sends its crystals towards the counter and then
 * shows the window.
 */
#include "ui/windows/PurchaseSuccessWindow.h"

#include "core/config/OffersVisual.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/purchases/PurchasesController.h"
#include "ui/WindowController.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/ResourceFlyingController.h"

namespace Quarvel::UI {

void PurchaseSuccessWindow::Show(const Core::State::OfferPtr& offer, const std::shared_ptr<BalanceCrystalWidget>& crystalWidget) {
    const auto* purchases = Core::State::PurchasesController::Instance();
    const auto visual = purchases ? purchases->Offers().OffersVisual() : nullptr;
    // Without an entry or a main sprite for the offer's image, the picture already set stays.
    if (image && offer && visual) {
        // The picture keeps its authored size whatever the sprite.
        if (const auto* icons = visual->offersImages.Find(offer->Image); icons && !icons->Main.empty()) image->SetSprite(icons->Main);
    }
    // A missing offer counts as 0 crystals, which skips both the flight and the release.
    const int crystals = offer ? offer->Reward.GetHardCurrency() : 0;
    if (crystals > 0 && crystalWidget) {
        // The counter still holds the crystals back, so one of the two branches has to hand them
        // over.
        if (auto flying = ResourceFlyingController::Instance()) {
            const auto rect = image ? image->GetComponent<Engine::UI::RectTransform>() : nullptr;
            // Without an image to start from, the flight begins at the zero position.
            flying->Launch(rect ? rect->Position() : Engine::Vector3{}, crystalWidget, FlyingResourceType::Crystals, crystals, false);
        } else {
            // Nothing flies: the held-back crystals show at once.
            crystalWidget->Release(crystals);
        }
    }
    if (auto window = controller()) window->Show();
}

} // namespace Quarvel::UI
