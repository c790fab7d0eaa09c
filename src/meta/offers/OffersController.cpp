/*
 * Ties the offer controllers to the saved state, the clock and the lobby. Once a lobby has
 * started, ticks add up to CheckPeriodSeconds; then the cyclic controller is asked for its offer,
 * the slot is marked seen and a coroutine is started to open the window. Lookups that may change a
 * slot run inside Changing, which saves if one did, while PurchaseOffer leaves saving to its
 * caller. The controllers share one catalogue and may cache an offer from it, so Load, Reset and a
 * new provider drop those caches.
 */
#include "meta/offers/OffersController.h"

#include "core/GameState.h"
#include "core/config/OffersVisual.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/PurchaseEvents.h"
#include "events/TimeEvents.h"
#include "meta/ResettableSlot.h"
#include "meta/offers/OfferControllers.h"

#include <fmt/format.h>

#include <chrono>

namespace Quarvel::Core::State {

using Codes = Events::PurchasingError::PurchasingErrorCodes;
using Ostrel::Events::EventManager;
using Utils::EnumTraits;

namespace {

bool SameTimer(const OffTimer& a, const OffTimer& b) { return a.StartTime == b.StartTime && a.DeltaTime == b.DeltaTime; }

// Changing detects a change through these fields. A field added to OfferState has to be compared
// here too, or a change to it alone would not be saved.
bool SameSlot(const OfferState& a, const OfferState& b) {
    return a.Id == b.Id && a.HasBeenSeen == b.HasBeenSeen && SameTimer(a.Timer, b.Timer) && SameTimer(a.GlobalCooldown, b.GlobalCooldown);
}

bool SameState(const OffersState& a, const OffersState& b) {
    return SameSlot(a.CyclicOffer, b.CyclicOffer) && SameSlot(a.LoseOffer, b.LoseOffer) && SameSlot(a.WinOffer, b.WinOffer) &&
           a.ShowOfferIdInWindows == b.ShowOfferIdInWindows;
}

// The presented offer is cleared from its slot: no running time, seen.
void ClearSlot(OfferState& slot) {
    // Id and GlobalCooldown are kept: once the cooldown has run out, the cyclic controller finds
    // nextOffer_onBuy through the Id of the bought offer.
    slot.Timer.Stop();
    slot.Timer = OffTimer();
    slot.HasBeenSeen = true;
}

class IapConfigProvider final : public OffersController::DataProvider {
public:
    std::shared_ptr<Quarvel::Configs::OffersConfigData> GetConfigData() override {
        try {
            return Quarvel::Configs::IapConfig::LoadDefault()->GetConfigData();
        } catch (const std::exception& e) {
            Engine::Log::Error("OffersController() the offers configuration is unusable: {0}", e.what());
            return nullptr;
        }
    }
};

// The offer is taken by value so that the coroutine's frame keeps it alive after the caller's
// pointer is gone.
Engine::Routine ShowOffer(OfferPtr offer) {
    const auto* opener = ResettableSlot<OffersController::WindowOpener>::Get();
    if (!opener || !*opener) {
        Engine::Log::Warning("OffersController. No offer window can be shown for {0}", offer->ToString());
        co_return;
    }
    auto shown = (*opener)(offer, OffersController::AutoShowSource);
    co_await std::move(shown);
}

} // namespace

OffersController::OffersController(GameState& owner, std::shared_ptr<ICoroutineRunner> coroutineRunner_)
    : OffersController(owner, std::move(coroutineRunner_), nullptr) {}

OffersController::OffersController(GameState& owner, std::shared_ptr<ICoroutineRunner> coroutineRunner_, std::shared_ptr<DataProvider> provider)
    : StateController<OffersController>(owner), offersDataProvider(provider ? std::move(provider) : std::make_shared<IapConfigProvider>()),
      coroutineRunner(std::move(coroutineRunner_)) {
    ReadCatalogue();
    offersVisual = Quarvel::Configs::OffersVisual::Load();
    RegisterControllers();
}

void OffersController::SetWindowOpener(WindowOpener opener) {
    ResettableSlot<WindowOpener>::Set(opener ? std::make_shared<WindowOpener>(std::move(opener)) : nullptr);
}

// Assigns into the member the controllers refer to, so they see the new rows without being
// registered again.
void OffersController::ReadCatalogue() { catalogue = OffersCatalogue::Decode(offersDataProvider->GetConfigData()); }

void OffersController::SetOffersDataProvider(std::shared_ptr<DataProvider> provider) {
    if (!provider) return;
    offersDataProvider = std::move(provider);
    ReadCatalogue();
    // A cached offer is a shared pointer to a row of the former catalogue and would go on being
    // returned. The slots keep their ids, which are then looked up among the new rows.
    for (auto& [type, controller] : controllers) controller->DropActiveOffer();
}

void OffersController::RegisterControllers() {
    controllers[OfferType::CyclicOffer] = std::make_unique<CyclicOffersController>(catalogue);
    controllers[OfferType::SmallBankOffer] = std::make_unique<OffersSmallBankController>(catalogue);
    controllers[OfferType::BigBankOffer] = std::make_unique<BigBankOffersController>(catalogue);
    controllers[OfferType::LoseOffer] = std::make_unique<LoseOffersController>(catalogue);
    controllers[OfferType::WinOffer] = std::make_unique<WinOffersController>(catalogue);
}

IOfferController* OffersController::Controller(OfferType type) {
    const auto found = controllers.find(type);
    return found == controllers.end() ? nullptr : found->second.get();
}

// Only the lobby start is subscribed here; its handler subscribes the tick, so no periodic check
// runs before a lobby has started.
void OffersController::Init() {
    StateController<OffersController>::Init();
    EventManager::Subscribe(this, &OffersController::OnLobbyDidStart);
}

void OffersController::Reset() {
    EventManager::Unsubscribe(this, &OffersController::OnUnscaledTimeTick);
    EventManager::Unsubscribe(this, &OffersController::OnLobbyDidStart);
    accumulatedSeconds = 0.0f;
    // The container keeps this object across reloads: a save without the element starts empty.
    state = OffersState();
    for (auto& [type, controller] : controllers) controller->DropActiveOffer();
    StateController<OffersController>::Reset();
}

void OffersController::Load(const pugi::xml_node& node) {
    state.Load(node);
    // GetActiveOffer prefers its cache to the slot, so an offer kept from before would hide the id
    // just loaded.
    for (auto& [type, controller] : controllers) controller->DropActiveOffer();
}

void OffersController::Save(pugi::xml_node& element) { state.Save(element); }

void OffersController::ForceSaveState() { Owner.Save(); }

// The Writer's destructor compares and saves after the step has produced its result, and also when
// the step throws, so changes made before an exception are written too. The return type is
// deduced, so this definition has to stay above its callers.
template <typename F>
auto OffersController::Changing(F&& step) {
    const OffersState before = state;
    struct Writer {
        OffersController& self;
        const OffersState& before;
        ~Writer() {
            if (!SameState(before, self.state)) self.ForceSaveState();
        }
    } writer{*this, before};
    return step();
}

OfferPtr OffersController::GetOffer(OfferType type) {
    auto* controller = Controller(type);
    if (!controller) return nullptr;
    return Changing([&] { return controller->GetOffer(state); });
}

std::vector<OfferPtr> OffersController::GetOffers(OfferType type) {
    auto* controller = Controller(type);
    return controller ? controller->GetOffers(state) : std::vector<OfferPtr>{};
}

OfferPtr OffersController::GetActiveOffer(OfferType type) {
    auto* controller = Controller(type);
    return controller ? controller->GetActiveOffer(state) : nullptr;
}

// The pointer leads into state, so it follows later changes of the slot. The cyclic and lose slots
// give it even when no offer is active; the bank and win types give null.
const OffTimer* OffersController::GetActiveTimer(OfferType type) {
    auto* controller = Controller(type);
    return controller ? controller->GetActiveTimer(state) : nullptr;
}

bool OffersController::HasBeenSeen(OfferType type) {
    auto* controller = Controller(type);
    return controller && controller->HasBeenSeen(state);
}

// GetOffers is empty for the lose and win types, so their ids are not found here; GetOfferById
// searches without regard to type.
bool OffersController::IsContain(OfferType type, const std::string& offerId) {
    for (const auto& offer : GetOffers(type)) {
        if (offer->OfferId == offerId) return true;
    }
    return false;
}

OfferPtr OffersController::GetOfferById(const std::string& offerId) const { return OffersControllersUtils::GetOfferById(catalogue.Data, offerId); }

void OffersController::LookAtOffer() {
    Changing([&] {
        state.CyclicOffer.HasBeenSeen = true;
        state.LoseOffer.HasBeenSeen = true;
    });
}

void OffersController::ChangePlayerTierOnPurchase(const OfferPtr& offer) {
    if (!offer) return;
    // The length comes from the bought offer, but the row that follows is chosen by the one in the
    // slot. With a timeToSwitch_onBuy of 120, a slot with a known row presents nothing for two
    // hours, and another purchase meanwhile starts the wait afresh.
    state.CyclicOffer.GlobalCooldown = OffTimer(OffTimer::CurrentTime(), OffTimer::TimeDelta::FromMin(static_cast<float>(offer->timeToSwitch_onBuy)));
    ForceSaveState();
}

void OffersController::PurchaseOffer(const OfferPtr& offer) {
    if (!offer) {
        EventManager::Fire(Events::PurchasingError("error", Codes::PayoutCreditingOfferIsNull));
        return;
    }
    try {
        const auto type = offer->OfferType;
        // Bank types count as well, since a bank row may share its id with the cyclic offer. A win
        // offer, or one whose id is not in the slot, clears nothing but still reaches
        // Purchase_Complete.
        if ((type == OfferType::CyclicOffer || type == OfferType::BigBankOffer || type == OfferType::SmallBankOffer) &&
            offer->OfferId == state.CyclicOffer.Id) {
            ClearSlot(state.CyclicOffer);
            Controller(OfferType::CyclicOffer)->DropActiveOffer();
        } else if (type == OfferType::LoseOffer && offer->OfferId == state.LoseOffer.Id) {
            ClearSlot(state.LoseOffer);
            Controller(OfferType::LoseOffer)->DropActiveOffer();
        }
        EventManager::Fire(Events::Purchase_Complete(offer->OfferId));
    } catch (const std::exception& e) {
        EventManager::Fire(
            Events::PurchasingError("exception", fmt::format("{0}. {1}", EnumTraits<Codes>::ToString(Codes::PayoutCreditingException), e.what())));
    }
}

bool OffersController::TryGetActivity(OfferType type, OfferState OffersState::*slot, Engine::Routine& activity) {
    // When the result is false, the caller is left with an empty routine and not an earlier one.
    activity = Engine::Routine();
    auto* controller = Controller(type);
    if (!controller) return false;
    return Changing([&] {
        OfferPtr offer;
        try {
            offer = controller->GetOffer(state);
        } catch (const std::exception& e) {
            // A chain that names a missing row presents nothing rather than stopping the lobby.
            Engine::Log::Error("OffersController.TryGetActivity() {0}: {1}", EnumTraits<OfferType>::ToString(type), e.what());
            return false;
        }
        // The cyclic controller returns its current offer again at each check, and the seen flag
        // is what limits it to one window. SetOffer clears the flag for the next offer. It is set
        // before the window opens, so an offer that finds no opener counts as seen too.
        if (!offer || (state.*slot).HasBeenSeen) return false;
        (state.*slot).HasBeenSeen = true;
        activity = ShowOffer(offer);
        return true;
    });
}

bool OffersController::TryGetCyclicOfferActivity(Engine::Routine& activity) {
    return TryGetActivity(OfferType::CyclicOffer, &OffersState::CyclicOffer, activity);
}

bool OffersController::TryGetWinOfferActivity(Engine::Routine& activity) {
    return TryGetActivity(OfferType::WinOffer, &OffersState::WinOffer, activity);
}

void OffersController::OnLobbyDidStart(const Events::Lobby_DidStart&) { EventManager::Subscribe(this, &OffersController::OnUnscaledTimeTick); }

void OffersController::OnUnscaledTimeTick(const Events::UnscaledTimeTick& event) {
    // At 0.02 seconds a tick, a check comes about every 500 ticks. The sum is set to zero, not
    // reduced by the period, so a single tick of 25 seconds causes one check, not two.
    accumulatedSeconds += std::chrono::duration<float>(event.Span).count();
    if (accumulatedSeconds < CheckPeriodSeconds) return;
    accumulatedSeconds = 0.0f;
    Engine::Routine activity;
    if (!TryGetCyclicOfferActivity(activity)) return;
    if (coroutineRunner) coroutineRunner->StartCoroutine(std::move(activity));
    else Engine::Application::Instance().Routines().StartCoroutine(std::move(activity));
}

} // namespace Quarvel::Core::State
