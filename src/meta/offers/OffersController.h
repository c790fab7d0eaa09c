#pragma once

#include "core/CoroutineRunner.h"
#include "core/StateController.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/IapConfig.h"
#include "core/persistence/MonetizationStates.h"
#include "engine/Routine.h"
#include "engine/di/Container.h"
#include "meta/offers/IOfferController.h"
#include "meta/offers/OffersControllersUtils.h"
#include "meta/purchases/IPurchaseOffers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Events {
struct Lobby_DidStart;
struct UnscaledTimeTick;
} // namespace Quarvel::Events

namespace Quarvel::Core::State {

// State controller "offers": the offers catalogue, the cyclic, lose and win slots, the offer
// the lobby presents on its own, the bank lists and the purchase bookkeeping. The state is
// written only when a slot changes, never by a check that finds nothing new.
class OffersController final : public StateController<OffersController>, public IPurchaseOffers {
public:
    using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<ICoroutineRunner>>;
    using DataProvider = Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::OffersConfigData>;
    // Queues the offer window for the offer and the source, and ends once it has hidden.
    using WindowOpener = std::function<Engine::Routine(OfferPtr offer, std::string source)>;

    static constexpr float CheckPeriodSeconds = 10.0f;
    static constexpr const char* AutoShowSource = "auto_show";

    // The shipped configuration ("Configs/IapConfig"); a missing one leaves no offers, logged.
    OffersController(GameState& owner, std::shared_ptr<ICoroutineRunner> coroutineRunner);
    OffersController(GameState& owner, std::shared_ptr<ICoroutineRunner> coroutineRunner, std::shared_ptr<DataProvider> provider);

    void Init() override;
    void Reset() override;
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

    // The type's offer to present now; the state is written when a slot changed.
    OfferPtr GetOffer(OfferType type);
    std::vector<OfferPtr> GetOffers(OfferType type) override;
    OfferPtr GetActiveOffer(OfferType type) override;
    const OffTimer* GetActiveTimer(OfferType type) override;
    bool HasBeenSeen(OfferType type);
    bool IsContain(OfferType type, const std::string& offerId) override;
    OfferPtr GetOfferById(const std::string& offerId) const override;
    const std::vector<OfferPtr>& GetAllInApps() const override { return catalogue.Data; }
    // Marks the cyclic and the lose slot seen; writes only when either was not.
    void LookAtOffer() override;
    // Every purchase starts the cyclic slot's cooldown of the bought offer's length.
    void ChangePlayerTierOnPurchase(const OfferPtr& offer) override;
    // Clears the slot the bought offer holds and fires Purchase_Complete; the caller saves.
    void PurchaseOffer(const OfferPtr& offer) override;
    std::shared_ptr<Quarvel::Configs::OffersVisual> OffersVisual() const override { return offersVisual; }

    // The lobby's automatic presentation: true with the routine that shows the offer once.
    bool TryGetCyclicOfferActivity(Engine::Routine& activity);
    bool TryGetWinOfferActivity(Engine::Routine& activity);

    std::shared_ptr<Quarvel::Configs::OffersConfigData> Offers() const { return catalogue.Config; }
    std::shared_ptr<DataProvider> OffersDataProvider() const { return offersDataProvider; }
    // Reads the catalogue again from the provider.
    void SetOffersDataProvider(std::shared_ptr<DataProvider> provider);
    const OffersState& State() const { return state; }
    IOfferController* Controller(OfferType type);

    // The window side installs the opener; without one an automatic presentation shows nothing.
    static void SetWindowOpener(WindowOpener opener);

private:
    void RegisterControllers();
    void ReadCatalogue();
    bool TryGetActivity(OfferType type, OfferState OffersState::*slot, Engine::Routine& activity);
    // Runs a step that may change the slots and writes once when one did.
    template <typename F>
    auto Changing(F&& step);
    void ForceSaveState();
    void OnLobbyDidStart(const Events::Lobby_DidStart& event);
    void OnUnscaledTimeTick(const Events::UnscaledTimeTick& event);

    OffersState state;
    OffersCatalogue catalogue;
    std::shared_ptr<Quarvel::Configs::OffersVisual> offersVisual;
    std::shared_ptr<DataProvider> offersDataProvider;
    std::map<OfferType, std::unique_ptr<IOfferController>> controllers;
    std::shared_ptr<ICoroutineRunner> coroutineRunner;
    float accumulatedSeconds = 0.0f;
};

} // namespace Quarvel::Core::State
