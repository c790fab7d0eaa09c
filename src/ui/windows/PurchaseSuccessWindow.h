#pragma once

#include "meta/purchases/IPurchaseOffers.h"
#include "ui/AWindow.h"

#include <memory>

namespace Engine::UI {
class Image;
}

namespace Quarvel::UI {

class BalanceCrystalWidget;

// Shows the bought pack and flies its crystals to the crystal counter, which holds them back
// until they land.
class PurchaseSuccessWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Image> image;

    void Show(const Core::State::OfferPtr& offer, const std::shared_ptr<BalanceCrystalWidget>& crystalWidget);
};

} // namespace Quarvel::UI
