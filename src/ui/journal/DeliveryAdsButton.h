#pragma once

#include "engine/ui/UIBehaviour.h"

#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

class JournalCard;

// The card's "watch an ad to halve the delivery" button: shown while a delivery-boost ad is
// offered, the network is reachable and pay-off is not free; usable while an ad is loaded.
class DeliveryAdsButton final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(DeliveryAdsButton)

    void Init(JournalCard* card);
    void ForceUpdateAdButton();
    void UpdateAdButton() { ForceUpdateAdButton(); }
    void DeliveryBoostForAd();

    bool IsListening() const { return listening; }

protected:
    // Not OnDestroy: that only runs for a button that was ever active, and a button hidden
    // before its first showing still listens from Init on.
    void DestroyNow() override;

private:
    // From Init on: the button hides itself, so it keeps listening while hidden.
    void Listen();
    void StopListening();
    // Attached to an object and not destroyed.
    bool Attached() const { return GetGameObject() != nullptr && !IsDestroyed(); }
    template <typename E>
    void OnAdsEvent(const E&) {
        ForceUpdateAdButton();
    }

    std::shared_ptr<Engine::UI::Button> mainButton;
    JournalCard* journalCard = nullptr;
    bool listening = false;
};

} // namespace Quarvel::UI
