/*
 * Shows the bank's two pages of offers and closes on request, on a purchase, or when the store
 * stays unready. Show rebuilds the pages only if ListsChanged reports new offers, opens the window
 * with the little page hidden, and starts StoreWait, which reveals that page once the store is
 * ready. The more-lots button then swaps it for the big page. StoreWait and Close share
 * cancelInit, so closing during the wait ends it. RegisterOpeners needs no window: it hands other
 * code the functions that open this one and the purchase result windows.
 */
#include "ui/windows/ShopWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"
#include "meta/purchases/PurchaseGateways.h"
#include "meta/purchases/PurchasesController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/journal/JournalCard.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/ShopView.h"
#include "ui/widgets/StoreReadiness.h"
#include "ui/windows/ExchangeWindow.h"
#include "ui/windows/HideWindowCommand.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/PurchaseFailedWindow.h"
#include "ui/windows/PurchaseSuccessWindow.h"

namespace Quarvel::UI {

using Core::State::OfferType;
using Ostrel::Events::EventManager;

void ShopWindow::Awake() {
    AWindow::Awake();
    EventManager::Subscribe(this, &ShopWindow::OnPurchaseComplete);
}

// The subscription was made with a raw this, so it has to end before the object does.
void ShopWindow::OnDestroy() { EventManager::Unsubscribe(this, &ShopWindow::OnPurchaseComplete); }

void ShopWindow::Show(const std::string& source_) {
    source = source_;
    // The button belongs to this window, so its listener takes a weak reference; a shared one
    // would form a cycle that keeps the window alive.
    std::weak_ptr<ShopWindow> weak = SharedFromThis<ShopWindow>();
    if (closeButton) {
        closeButton->SetInteractable(true);
        // Show can run again on the same window. Without this, every showing would add a listener
        // and one tap would call Close several times.
        closeButton->OnClick.RemoveAllListeners();
        closeButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Close();
        });
    }
    onMoreClickedOnce = false;
    if (ListsChanged()) {
        if (LittleShopView) LittleShopView->Clear();
        if (BigShopView) BigShopView->Clear();
        Fill();
    }
    if (LittleShopView) LittleShopView->GetGameObject()->SetActive(false);
    if (auto window = controller()) window->Show();
    if (crystalWidget) crystalWidget->SetIgnoreBtnClick(true);
    StartRoutine(StoreWait());
}

// Compares the current offers with the stored ones by OfferId and position, so a reordered list
// counts as changed while a new price under the same id does not. When it returns true, the stored
// lists are already replaced and ready for Fill. Without a purchases controller it returns false,
// which also keeps Show from reaching Fill, where the controller is used unchecked.
bool ShopWindow::ListsChanged() {
    auto* purchases = Core::State::PurchasesController::Instance();
    if (!purchases) return false;
    auto small = purchases->Offers().GetOffers(OfferType::SmallBankOffer);
    auto big = purchases->Offers().GetOffers(OfferType::BigBankOffer);
    const auto same = [](const std::vector<Core::State::OfferPtr>& a, const std::vector<Core::State::OfferPtr>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i]->OfferId != b[i]->OfferId) return false;
        }
        return true;
    };
    // The first showing builds the pages even for empty lists.
    if (same(small, smallBankOffers) && same(big, bigBankOffers) && (LittleShopView && !LittleShopView->Slots().empty())) return false;
    smallBankOffers = std::move(small);
    bigBankOffers = std::move(big);
    return true;
}

void ShopWindow::Fill() {
    auto* purchases = Core::State::PurchasesController::Instance();
    expensiveBig.reset();
    Engine::Store::Decimal highest;
    for (const auto& offer : bigBankOffers) {
        if (offer->Reward.Items().Size() < 2) continue;
        const auto price = purchases->GetLocalizedPrice(offer);
        // The first offer with at least two reward items is taken whatever its price; a later one
        // must cost strictly more. Prices 5, 20, 20 select the second offer. If no offer
        // qualifies, expensiveBig stays null.
        if (!expensiveBig || price > highest) {
            expensiveBig = offer;
            highest = price;
        }
    }
    if (LittleShopView) LittleShopView->AddOffers(smallBankOffers, expensiveBig, source);
    if (BigShopView) {
        BigShopView->AddOffers(bigBankOffers, expensiveBig, source);
        BigShopView->GetGameObject()->SetActive(false);
    }
    if (!moreElemTemplate.empty() && LittleShopView) {
        auto more = ShopView::Build(moreElemTemplate, LittleShopView->content ? LittleShopView->content.get() : LittleShopView->GetGameObject());
        if (!more) return;
        more->SetName("MoreLots");
        more->SetActive(true);
        if (auto button = more->GetComponent<Engine::UI::Button>()) {
            std::weak_ptr<ShopWindow> weak = SharedFromThis<ShopWindow>();
            button->OnClick.AddListener([weak] {
                if (auto self = weak.lock()) self->OnMoreClicked();
            });
        }
    }
}

// The budget counts unscaled time and is charged before each wait, even on the first pass. With
// frames of 0.5 s it goes 2.0, 1.5, 1.0, 0.5, 0, so the fourth failed check closes the window and
// opens the no-internet one.
Engine::Routine ShopWindow::StoreWait() {
    cancelInit = false;
    float budget = StoreWaitSeconds;
    while (!StoreReadiness::IsStoreReady() && !cancelInit) {
        budget -= Engine::Time::UnscaledDeltaTime();
        if (budget <= 0.0f) {
            Close();
            WindowManager::ShowWindow<NoInternetWindow>([](NoInternetWindow& w) { w.Show(); });
            co_return;
        }
        co_await Engine::NextFrame{};
    }
    if (!cancelInit && LittleShopView) LittleShopView->Show();
}

void ShopWindow::OnMoreClicked() {
    if (onMoreClickedOnce) return;
    onMoreClickedOnce = true;
    if (LittleShopView) LittleShopView->Hide();
    if (BigShopView) BigShopView->Show();
}

void ShopWindow::Close() {
    cancelInit = true;
    if (closeButton) closeButton->SetInteractable(false);
    if (LittleShopView) LittleShopView->Hide();
    if (BigShopView) BigShopView->Hide();
    if (auto window = controller()) window->Hide();
}

void ShopWindow::PurchaseComplete(const std::string&) {
    if (LittleShopView) LittleShopView->GetGameObject()->SetActive(false);
    if (BigShopView) BigShopView->GetGameObject()->SetActive(false);
    if (auto window = controller()) window->Hide();
}

std::shared_ptr<ICommandCreator> ShopWindow::CommandCreator() { return std::make_shared<HideWindowCommand>(controller()); }

void ShopWindow::OnPurchaseComplete(const Events::Purchase_Complete& event) { PurchaseComplete(event.OfferId); }

void ShopWindow::RegisterOpeners() {
    StoreReadiness::Set([] {
        const auto* purchases = Core::State::PurchasesController::Instance();
        return purchases && purchases->StoreIsReady();
    });
    Core::State::PurchaseGateways::SetSuccessDisplay([](const Core::State::OfferPtr& offer) {
        // The scene's crystal counter holds the crystals back until they fly in.
        std::shared_ptr<BalanceCrystalWidget> widget;
        auto& scenes = Engine::Application::Instance().Scenes();
        // Takes the first counter that is active in the hierarchy; if there is none, the success
        // window receives a null widget.
        for (const auto& found : scenes.FindObjectsOfType<BalanceCrystalWidget>()) {
            if (found->GetGameObject()->ActiveInHierarchy()) {
                widget = found;
                break;
            }
        }
        const int crystals = offer ? offer->Reward.GetHardCurrency() : 0;
        // Done before the success window opens, which is given the same widget. An offer worth 100
        // crystals retains 100; a null offer counts as 0 and retains nothing.
        if (widget && crystals > 0) widget->Retain(crystals);
        WindowManager::ShowWindow<PurchaseSuccessWindow>([offer, widget](PurchaseSuccessWindow& w) { w.Show(offer, widget); });
    });
    Core::State::PurchaseGateways::SetFailedDisplay(
        [] { WindowManager::ShowWindow<PurchaseFailedWindow>([](PurchaseFailedWindow& w) { w.Show(); }); });
    ExchangeWindow::RegisterOpener();
    // The journal's buy and pay-off buttons send a player short of currency here.
    JournalCard::SetShopOpener(
        [](const std::string& source) { WindowManager::ShowWindow<ShopWindow>([source](ShopWindow& shop) { shop.Show(source); }); });
}

} // namespace Quarvel::UI
