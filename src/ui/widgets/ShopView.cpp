/*
 * Turns a list of offers into lots packed into slots, and shows or hides them by their scale.
 * AddOffers filters the offers, picks a blueprint for each, builds it under the current slot and
 * hands it to AddElem, which leaves it at zero scale until Show. The slots, the lots and the
 * current slot are shared state that Clear resets together.
 */
#include "ui/widgets/ShopView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/RectTransform.h"
#include "meta/OffTimer.h"
#include "meta/purchases/PurchasesController.h"
#include "ui/widgets/ShopButtonProvider.h"

#include <exception>

namespace Quarvel::UI {

using Core::State::OfferType;

// A failed load and a std::exception both end in a log entry and null, so one bad blueprint
// doesn't stop the rest of the page from being built.
std::shared_ptr<Engine::GameObject> ShopView::Build(const std::string& path, Engine::GameObject* parent) {
    try {
        auto blueprint = Engine::Blueprint::Load(path);
        if (!blueprint) {
            Engine::Log::Error("ShopView.Build() blueprint not found: '{0}'", path);
            return nullptr;
        }
        return blueprint->Instantiate(parent);
    } catch (const std::exception& e) {
        Engine::Log::Error("ShopView.Build() '{0}': {1}", path, e.what());
        return nullptr;
    }
}

// Falls back to a plain object when the template is unset or can't be built, so callers get a slot
// either way.
std::shared_ptr<Engine::GameObject> ShopView::NewSlot() {
    Engine::GameObject* parent = content ? content.get() : GetGameObject();
    auto slot = slotTemplate.empty() ? nullptr : Build(slotTemplate, parent);
    if (!slot) slot = Engine::GameObject::Create("Slot", parent);
    slot->SetActive(true);
    slots.push_back(slot);
    return slot;
}

void ShopView::AddOffers(const std::vector<Core::State::OfferPtr>& offers, const Core::State::OfferPtr& expensiveBig, const std::string& source) {
    auto* purchases = Core::State::PurchasesController::Instance();
    if (!purchases) {
        Engine::Log::Error("ShopView.AddOffers() no purchases controller");
        return;
    }
    auto& offersController = purchases->Offers();
    // Counted afresh in each call, so BigSlotsCount() tells of the last AddOffers only.
    bigSlotsCount = 0;
    // Places used so far: 1 for a little lot, 2 for a big one. For little, big, little the counter
    // is 0 (new slot), 1 (joins it), then 3; that is odd, so only afterBig makes the third lot
    // start a slot.
    int counter = 0;
    bool afterBig = false;
    for (const auto& offer : offers) {
        if (!offer || !offer->CanBeShownInBank) continue;
        if (offer->EndOnPurchase && purchases->IsPurchased(offer)) continue;
        const auto active = offersController.GetActiveOffer(OfferType::CyclicOffer);
        // An offer listed as cyclic passes only while it is the active one; offers outside that
        // list aren't held back here.
        if (offersController.IsContain(OfferType::CyclicOffer, offer->OfferId) &&
            (!active || active->OfferId != offer->OfferId || active->OfferId == offer->disableConditionOfferId))
            continue;
        // A slot is shared by two little lots, or by a little lot and the big one after it; the
        // lot after a big one always starts a slot, so that no slot holds three.
        if (counter % 2 == 0 || afterBig || !currentSlot) currentSlot = NewSlot();
        const auto* timer = offersController.GetActiveTimer(OfferType::CyclicOffer);
        std::string sample;
        bool big = true;
        // The running cyclic offer takes its own blueprint whatever its rewards are, and it fills
        // a slot like a big lot because big stays true.
        if (timer && timer->IsTicking() && active && active->OfferId == offer->OfferId) {
            offersController.LookAtOffer();
            sample = lotSample_offer;
        } else if (offer->Reward.Items().Size() > 1) {
            sample = lotSample_big;
        } else {
            sample = lotSample_lil;
            big = false;
        }
        auto lot = sample.empty() ? nullptr : Build(sample, currentSlot.get());
        if (!lot) {
            Engine::Log::Error("ShopView.AddOffers() no lot for {0}", offer->ToString());
            continue;
        }
        if (big) {
            ++bigSlotsCount;
            counter += 2;
        } else {
            counter += 1;
        }
        afterBig = big;
        if (auto provider = lot->GetComponent<ShopButtonProvider>()) {
            provider->Init(offer, source);
            provider->SetTimer(offer);
            provider->slot = currentSlot;
            // Compares pointers, not ids: expensiveBig must be the very object that is in the
            // list. It comes after Init, which would hide the head again.
            if (offer == expensiveBig) provider->SetExpensive(offer);
        }
        AddElem(lot);
    }
}

void ShopView::AddElem(const std::shared_ptr<Engine::GameObject>& element) {
    if (!element) return;
    if (currentSlot && element->Parent() != currentSlot.get()) element->SetParent(currentSlot.get());
    element->SetActive(true);
    // Zero scale keeps the lot invisible though its object is active.
    if (auto rect = element->GetComponent<Engine::UI::RectTransform>()) rect->SetLocalScale({0.0f, 0.0f, 0.0f});
    lots.push_back(element);
}

void ShopView::Show() {
    GetGameObject()->SetActive(true);
    for (const auto& lot : lots) {
        if (auto rect = lot->GetComponent<Engine::UI::RectTransform>()) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void ShopView::Hide() {
    for (const auto& lot : lots) {
        if (auto rect = lot->GetComponent<Engine::UI::RectTransform>()) rect->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    // Lots were scaled to zero first, so reactivating the page by other means than Show() doesn't
    // reveal them.
    GetGameObject()->SetActive(false);
}

void ShopView::Clear() {
    for (const auto& slot : slots) Engine::Object::Destroy(slot);
    slots.clear();
    lots.clear();
    // Otherwise a later AddElem would move its element into a slot that was just destroyed.
    currentSlot.reset();
    bigSlotsCount = 0;
}

} // namespace Quarvel::UI
