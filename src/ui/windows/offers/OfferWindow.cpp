/*
 * Builds the content of an offer window from the blueprint its window key selects, and closes the
 * window once a purchase completes. Inject fetches analytics and the visual config that maps keys
 * to blueprint paths. Show instantiates the view, passes it the analytics and the offer,
 * subscribes to purchase completion and shows the window through its controller. OnDisable ends
 * that subscription.
 */
#include "ui/windows/offers/OfferWindow.h"

#include "core/config/OffersVisual.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/di/Container.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"
#include "meta/offers/OffersController.h"
#include "meta/purchases/PurchasesController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/WindowController.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/windows/HideWindowCommand.h"
#include "ui/windows/offers/OfferView.h"

#include <exception>
#include <stdexcept>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void OfferWindow::Inject(Engine::DI::Container& container) {
    analytics = container.TryResolve<Core::State::AnalyticsController>();
    Init(container.TryResolve<Core::State::OffersController>().get());
}

// Falls back from the given controller to the singleton, then to the offers of the purchases
// controller. With none of them offersVisual stays as it was, so Show tries again when it is still
// null.
void OfferWindow::Init(Core::State::OffersController* offersController) {
    if (!offersController) offersController = Core::State::OffersController::Instance();
    if (offersController) {
        offersVisual = offersController->OffersVisual();
    } else if (auto* purchases = Core::State::PurchasesController::Instance()) {
        offersVisual = purchases->Offers().OffersVisual();
    }
}

void OfferWindow::Show(std::shared_ptr<Core::State::Offer> offer, const std::string& source) {
    // Thrown: the window manager logs it and drops the copy, so no empty window stays up.
    if (!offer) throw std::invalid_argument("OfferWindow.Show() no offer");
    if (!offersVisual) Init(nullptr);
    if (crystalWidget) crystalWidget->SetIgnoreBtnClick(true);
    std::string key = offer->Window;
    // An offer whose key is, say, "gold" with no such entry in offersWindows is shown with the
    // "default" view instead.
    if (key.empty() || !offersVisual || !offersVisual->offersWindows.Find(key)) {
        Engine::Log::Warning("Offer {0} - bad window name", offer->OfferId);
        key = DefaultView;
    }
    const std::string* path = offersVisual ? offersVisual->offersWindows.Find(key) : nullptr;
    std::shared_ptr<Engine::GameObject> built;
    // A load failure is only logged here; built stays null and the check below turns it into the
    // one exception callers see.
    try {
        auto blueprint = path && !path->empty() ? Engine::Blueprint::Load(*path) : nullptr;
        if (blueprint) built = blueprint->Instantiate(viewParent ? viewParent.get() : GetGameObject());
    } catch (const std::exception& e) {
        Engine::Log::Error("OfferWindow.Show() the view '{0}' of {1}: {2}", key, offer->OfferId, e.what());
    }
    view = built ? built->GetComponent<OfferView>() : nullptr;
    if (!view) {
        // The instance already hangs under the parent, so it has to be destroyed before the throw.
        if (built) Engine::Object::Destroy(built);
        throw std::runtime_error("OfferWindow.Show() no offer view '" + key + "' for " + offer->OfferId);
    }
    // Analytics goes in first so that it is already set while the Init that receives the source
    // runs.
    view->Init(analytics);
    view->Init(offer, controller(), source);
    EventManager::Subscribe(this, &OfferWindow::OnPurchaseComplete);
    if (auto window = controller()) window->Show();
}

void OfferWindow::OnDisable() { EventManager::Unsubscribe(this, &OfferWindow::OnPurchaseComplete); }

void OfferWindow::OnPurchaseComplete(const Events::Purchase_Complete&) {
    // Also while it still appears: a fast store must not leave a bought offer on screen.
    if (auto window = controller()) window->Hide(!window->CanHide());
}

std::shared_ptr<ICommandCreator> OfferWindow::CommandCreator() { return std::make_shared<HideWindowCommand>(controller()); }

} // namespace Quarvel::UI
