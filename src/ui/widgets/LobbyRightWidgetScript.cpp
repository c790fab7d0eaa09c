/*
 * Keeps a map from offer type to widget in step with the offer timers. Both timer events end in
 * OnTimer, which creates, updates or removes the entry for the offer's type depending on whether
 * the timer ticks. MakeWidget picks and instantiates the blueprint, and a click looks the entry up
 * again by type before opening a window. Subscriptions last only while the component is enabled,
 * but the map and its widgets stay through a disable.
 */
#include "ui/widgets/LobbyRightWidgetScript.h"

#include "core/config/OffersVisual.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "events/OfferEvents.h"
#include "meta/OffTimer.h"
#include "meta/offers/OffersController.h"
#include "services/NetworkController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/OffersWidgetViewScript.h"
#include "ui/widgets/PrettyTimerWithLetters.h"
#include "ui/widgets/StoreReadiness.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/offers/OfferWindow.h"

#include <exception>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

namespace {

void SetCountdown(const std::shared_ptr<Engine::GameObject>& widget, const Core::State::OffTimer& timer) {
    if (!widget) return;
    // A widget blueprint without the script or its timer is still shown, just without a countdown.
    auto script = widget->GetComponent<OffersWidgetViewScript>();
    if (script && script->timer) script->timer->Set(timer.TimeLeft());
}

} // namespace

void LobbyRightWidgetScript::OnEnable() {
    EventManager::Subscribe(this, &LobbyRightWidgetScript::OnCyclic);
    EventManager::Subscribe(this, &LobbyRightWidgetScript::OnLose);
}

void LobbyRightWidgetScript::OnDisable() {
    EventManager::Unsubscribe(this, &LobbyRightWidgetScript::OnCyclic);
    EventManager::Unsubscribe(this, &LobbyRightWidgetScript::OnLose);
}

void LobbyRightWidgetScript::OnCyclic(const Events::Offer_CyclicTimerChange& event) { OnTimer(event.Offer, event.Timer); }

void LobbyRightWidgetScript::OnLose(const Events::Offer_LoseTimerChange& event) { OnTimer(event.Offer, event.Timer); }

void LobbyRightWidgetScript::OnTimer(const Core::State::Offer* offer, const Core::State::OffTimer* timer) {
    if (!offer || !timer) return;
    const auto type = offer->OfferType;
    const auto found = widgets.find(type);
    if (!timer->IsTicking()) {
        if (found != widgets.end()) {
            // The widget is destroyed before the erase, since the entry holds the pointer to it.
            if (found->second.Widget) Engine::Object::Destroy(found->second.Widget);
            widgets.erase(found);
        }
        return;
    }
    if (found != widgets.end()) {
        SetCountdown(found->second.Widget, *timer);
        return;
    }
    auto* offers = Core::State::OffersController::Instance();
    auto stored = offers ? offers->GetOfferById(offer->OfferId) : nullptr;
    // The slot's own row (its type may differ from the first row with the id).
    if (offers) {
        // The event carries a raw pointer, while the entry needs shared ownership. Matching by
        // address finds the owner of exactly this offer; the lookup by id above remains as the
        // fallback when no row matches.
        for (const auto& row : offers->GetAllInApps()) {
            if (row.get() == offer) stored = row;
        }
    }
    if (!stored) return;
    auto widget = MakeWidget(*offer);
    if (!widget) return;
    if (auto script = widget->GetComponent<OffersWidgetViewScript>(); script && script->button) {
        // Clears listeners added earlier in code, so that one tap runs one handler.
        script->button->OnClick.RemoveAllListeners();
        std::weak_ptr<LobbyRightWidgetScript> weak = SharedFromThis<LobbyRightWidgetScript>();
        // The weak pointer keeps the button from holding this component alive, and a tap after its
        // end does nothing. Only the type is captured, so the click reads the entry as it is at
        // that moment.
        script->button->OnClick.AddListener([weak, type] {
            if (auto self = weak.lock()) self->OnWidgetClick(type);
        });
    }
    // Stored only once the widget exists, so after a failed build the next tick of the timer tries
    // again.
    widgets[type] = Entry{stored, widget};
    SetCountdown(widget, *timer);
}

std::shared_ptr<Engine::GameObject> LobbyRightWidgetScript::MakeWidget(const Core::State::Offer& offer) {
    auto* offers = Core::State::OffersController::Instance();
    const auto visual = offers ? offers->OffersVisual() : nullptr;
    std::string key = offer.Widget.empty() ? DefaultWidget : offer.Widget;
    // An unknown name falls back to the default: if "summer" is not in the table, a warning is
    // logged and "default" is looked up instead. The default itself is not checked here; if it is
    // missing too, the error below reports it and no widget is made.
    if (visual && key != DefaultWidget && !visual->offersWidgets.Find(key)) {
        Engine::Log::Warning("Offer {0} - bad widget name", offer.OfferId);
        key = DefaultWidget;
    }
    const std::string* path = visual ? visual->offersWidgets.Find(key) : nullptr;
    if (!path || path->empty()) {
        Engine::Log::Error("LobbyRightWidgetScript. No widget '{0}' for {1}", key, offer.ToString());
        return nullptr;
    }
    try {
        auto blueprint = Engine::Blueprint::Load(*path);
        if (!blueprint) {
            Engine::Log::Error("LobbyRightWidgetScript. Widget blueprint not found: '{0}'", *path);
            return nullptr;
        }
        auto widget = blueprint->Instantiate(widgetsParent ? widgetsParent.get() : GetGameObject());
        widget->SetActive(true);
        return widget;
    } catch (const std::exception& e) {
        // Caught here so that a broken blueprint costs one widget and the exception does not
        // travel up through the timer event.
        Engine::Log::Error("LobbyRightWidgetScript. Widget '{0}': {1}", *path, e.what());
        return nullptr;
    }
}

void LobbyRightWidgetScript::OnWidgetClick(Core::State::OfferType type) {
    const auto found = widgets.find(type);
    if (found == widgets.end()) return;
    const auto* network = Quarvel::State::NetworkController::Instance();
    // A missing network controller is treated like a lost connection.
    if (!network || !network->NetworkReachable() || !StoreReadiness::IsStoreReady()) {
        WindowManager::ShowWindow<NoInternetWindow>([](NoInternetWindow& w) { w.Show(); });
        return;
    }
    // The lambda holds its own shared pointer, so the offer stays alive even if its timer stops
    // and the entry is erased.
    auto offer = found->second.Offer;
    WindowManager::ShowWindow<OfferWindow>([offer](OfferWindow& w) { w.Show(offer, WidgetSource); });
}

} // namespace Quarvel::UI
