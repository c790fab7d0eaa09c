#include "scenes/LobbyFeatureSteps.h"

#include "core/utils/Format.h"
#include "engine/Log.h"
#include "game/boosters/DroneController.h"
#include "game/flow/LevelFlowSeams.h"
#include "meta/ads/AdsController.h"
#include "meta/offers/OffersController.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

#include <charconv>
#include <memory>

namespace Quarvel::Scenes {

namespace {

using Core::State::AdsController;
using Core::State::OffersController;

class AdsLobbyStep final : public Game::IAdsLobbyStep {
public:
    bool TryShowTvWindow(Engine::Routine& activity) override {
        auto ads = AdsController::FromState();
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

// The win window speaks texts; the ads controller takes the coins as a number.
class DoublingAd final : public UI::IDoublingAd {
public:
    bool IsAdAvailableAndLoaded() const override {
        auto ads = AdsController::FromState();
        return ads && ads->IsAdAvailableAndLoaded(Core::State::AdTypes::DOUBLING_POINTS);
    }
    void ShowRewardedAd(const std::map<std::string, std::string>& parameters) override {
        auto ads = AdsController::FromState();
        if (!ads) return;
        Core::State::AdParameters converted;
        for (const auto& [name, text] : parameters) {
            if (name != AdsController::EarnedCoinsParam) {
                converted[name] = text;
                continue;
            }
            std::int64_t coins = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
            if (error != std::errc() || end != text.data() + text.size()) {
                Engine::Log::Error("DoublingAd: the earned coins \"{0}\" are not a number; no ad is shown", text);
                return;
            }
            converted[name] = coins;
        }
        ads->ShowRewardedAd(Core::State::AdTypes::DOUBLING_POINTS, converted);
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
