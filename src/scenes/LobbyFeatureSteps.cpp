/*
 * Adapts the ads, offers and drone controllers to the interfaces and hooks through which the level
 * flow and its windows ask for them. The adapters keep no state: they fetch the controller on each
 * call and, when there is none, answer false or do nothing. Register fills the ads, offers and
 * doubling slots only while they are empty, but sets the drone query each time.
 */
#include "scenes/LobbyFeatureSteps.h"

#include "game/boosters/DroneController.h"
#include "game/flow/LevelFlowSeams.h"
#include "meta/ads/AdsController.h"
#include "meta/offers/OffersController.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

#include <cstdint>
#include <memory>

namespace Quarvel::Scenes {

namespace {

using Core::State::AdsController;
using Core::State::OffersController;

class AdsLobbyStep final : public Game::IAdsLobbyStep {
public:
    bool TryShowTvWindow(Engine::Routine& activity) override {
        auto ads = AdsController::FromState();
        // With no controller the call is false and the activity stays as the caller passed it; the
        // offer steps below behave alike.
        return ads && ads->TryShowTvWindow(activity);
    }
};

class OffersLobbySteps final : public Game::IOffersLobbySteps {
public:
    bool TryGetCyclicOfferActivity(Engine::Routine& activity) override {
        auto* offers = OffersController::Instance();
        return offers && offers->TryGetCyclicOfferActivity(activity);
    }
    bool TryGetWinOfferActivity(Engine::Routine& activity) override {
        auto* offers = OffersController::Instance();
        return offers && offers->TryGetWinOfferActivity(activity);
    }
};

class DoublingAd final : public UI::IDoublingAd {
public:
    bool IsAdAvailableAndLoaded() const override {
        auto ads = AdsController::FromState();
        return ads && ads->IsAdAvailableAndLoaded(Core::State::AdTypes::DOUBLING_POINTS);
    }
    void ShowRewardedAd(std::int32_t earnedCoins) override {
        if (auto ads = AdsController::FromState()) {
            // The ad type must stay the one that IsAdAvailableAndLoaded asks about, or the check
            // would speak for another ad. The coins travel along as a 64-bit parameter.
            ads->ShowRewardedAd(Core::State::AdTypes::DOUBLING_POINTS, {{AdsController::EarnedCoinsParam, std::int64_t{earnedCoins}}});
        }
    }
};

} // namespace

void LobbyFeatureSteps::Register() {
    // What a test registered stays.
    if (!Game::LevelFlowSeams::HasAds()) Game::LevelFlowSeams::SetAds(std::make_shared<AdsLobbyStep>());
    if (!Game::LevelFlowSeams::HasOffers()) Game::LevelFlowSeams::SetOffers(std::make_shared<OffersLobbySteps>());
    if (!UI::LevelFlowHooks::DoublingAd()) UI::LevelFlowHooks::SetDoublingAd(std::make_shared<DoublingAd>());
    UI::LevelFlowHooks::SetDroneApplying([] {
        auto* drone = Game::DroneController::Instance();
        return drone && drone->IsApplying();
    });
}

} // namespace Quarvel::Scenes
