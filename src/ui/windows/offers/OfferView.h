#pragma once

#include "engine/Component.h"
#include "meta/Offer.h"
#include "meta/StickerType.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Configs {
class OffersVisual;
}

namespace Quarvel::Events {
struct Offer_CyclicTimerChange;
struct Offer_LoseTimerChange;
} // namespace Quarvel::Events

namespace Quarvel::Core::State {
class AnalyticsController;
class OffTimer;
} // namespace Quarvel::Core::State

namespace Quarvel {
class ObjectPool;
}

namespace Quarvel::UI {

class OfferLayoutFitter;
class PrettyTimerWithLetters;
class PurchaseButton;
class WindowController;

// The content of the offer window for one offer: price button, stickers, sale badge, payouts
// and, for an offer with a lifetime, a countdown that follows that offer's own slot timer.
class OfferView final : public Engine::Component {
public:
    using OfferPtr = std::shared_ptr<Core::State::Offer>;

    static constexpr float ItemSize = 274.0f;
    static constexpr const char* GlintStart = "OfferGlintStart";

    std::shared_ptr<PurchaseButton> purchaseButton;
    std::shared_ptr<Engine::UI::Button> cancelButton;
    std::shared_ptr<Engine::UI::Text> title;      // optional
    std::shared_ptr<Engine::UI::Text> debugTitle; // optional, never written
    std::shared_ptr<OfferLayoutFitter> layoutFitter;
    std::shared_ptr<PrettyTimerWithLetters> timer;       // optional
    std::shared_ptr<Engine::GameObject> timerBackground; // optional
    std::map<Core::State::StickerType, std::shared_ptr<Engine::GameObject>> StickersDict;
    std::shared_ptr<Engine::GameObject> saleObject; // optional

    virtual void Init(OfferPtr offer, std::shared_ptr<WindowController> window, const std::string& source);
    // The services the window took from the container; without analytics nothing is reported.
    void Init(std::shared_ptr<Core::State::AnalyticsController> analyticsController) { analytics = std::move(analyticsController); }
    void SetTimer(const OfferPtr& offer);
    void OnCancel();

    const OfferPtr& Offer() const { return offer; }
    bool Counting() const { return counting; }

protected:
    void OnDisable() override;

private:
    void SetStickers();
    void SetPayouts();
    void SendAnalytics(const std::string& source);
    void OnTimer(const Core::State::Offer* eventOffer, const Core::State::OffTimer* eventTimer);
    void OnCyclicTimer(const Events::Offer_CyclicTimerChange& event);
    void OnLoseTimer(const Events::Offer_LoseTimerChange& event);
    void StopFollowing();
    void Expire();
    void AddPayout(const std::string& amount, const std::string& term, const std::string& sprite);

    OfferPtr offer;
    std::shared_ptr<ObjectPool> payoutPool;
    std::weak_ptr<WindowController> window;
    std::shared_ptr<Quarvel::Configs::OffersVisual> offersVisual;
    std::shared_ptr<Core::State::AnalyticsController> analytics;
    int _lastTimerSeconds = -1;
    bool counting = false;
};

} // namespace Quarvel::UI
