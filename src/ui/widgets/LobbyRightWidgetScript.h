#pragma once

#include "engine/Component.h"
#include "meta/Offer.h"
#include "meta/OfferType.h"

#include <map>
#include <memory>

namespace Engine {
class GameObject;
}

namespace Quarvel::Core::State {
class OffTimer;
}

namespace Quarvel::Events {
struct Offer_CyclicTimerChange;
struct Offer_LoseTimerChange;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class OffersWidgetViewScript;

// The lobby's column of running offers: one widget with a countdown per slot whose timer
// ticks; a tap opens that offer's window (or the no-internet window without a store).
class LobbyRightWidgetScript final : public Engine::Component {
public:
    static constexpr const char* DefaultWidget = "default";
    static constexpr const char* WidgetSource = "offer_widget";

    std::shared_ptr<Engine::GameObject> widgetsParent; // optional: this object

    struct Entry {
        std::shared_ptr<Core::State::Offer> Offer;
        std::shared_ptr<Engine::GameObject> Widget;
    };
    const std::map<Core::State::OfferType, Entry>& Widgets() const { return widgets; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCyclic(const Events::Offer_CyclicTimerChange& event);
    void OnLose(const Events::Offer_LoseTimerChange& event);
    void OnTimer(const Core::State::Offer* offer, const Core::State::OffTimer* timer);
    std::shared_ptr<Engine::GameObject> MakeWidget(const Core::State::Offer& offer);
    void OnWidgetClick(Core::State::OfferType type);

    std::map<Core::State::OfferType, Entry> widgets;
};

} // namespace Quarvel::UI
