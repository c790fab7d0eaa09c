#pragma once

#include "core/StateController.h"
#include "core/config/defs/AdDefs.h"
#include "core/persistence/MonetizationStates.h"
#include "engine/Routine.h"
#include "engine/ads/RewardedAds.h"
#include "engine/di/Container.h"
#include "meta/AdTypes.h"
#include "services/analytics/AnalyticsParams.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Quarvel::Events {
struct Ads_RewardedEvent;
}

namespace Quarvel::Core::State {

class AnalyticsController;
class AdsController;

// How a requested video is shown.
enum class ShowAdMode : std::int32_t { Default = 0, SkipAdCheat = 1 };

// What a requester hands over with its video: "CurItem" (an upgrade id) for DELIVERY_BOOST,
// "EarnedCoins" (a number) for DOUBLING_POINTS.
using AdParameter = std::variant<std::int64_t, std::string>;
using AdParameters = std::map<std::string, AdParameter>;

// Keeps the request and asks the network for its video when one is ready.
class ShowRewardedHandler {
public:
    explicit ShowRewardedHandler(AdsController& owner) : controller(owner) {}
    virtual ~ShowRewardedHandler() = default;
    // True when a video was asked for.
    virtual bool ShowRewardedAd(AdTypes type, const AdParameters& parameters);

protected:
    AdsController& controller;
};

class SkipRewardedHandler final : public ShowRewardedHandler {
public:
    using ShowRewardedHandler::ShowRewardedHandler;
    bool ShowRewardedAd(AdTypes type, const AdParameters& parameters) override;
};

// State controller "ads_controller": starts the rewarded-video network, shows videos on request,
// turns the network's callbacks into events and analytics, pays each kind's reward and keeps
// every kind within its quota per cooldown window. A reward is paid once per requested video:
// the pending kind is cleared by its payout, so a repeated or unrequested reward pays nothing.
class AdsController final : public StateController<AdsController> {
public:
    using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<AnalyticsController>>;
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    static constexpr const char* CurItemParam = "CurItem";
    static constexpr const char* EarnedCoinsParam = "EarnedCoins";

    AdsController(GameState& owner, std::shared_ptr<AnalyticsController> analyticsController);
    ~AdsController() override;

    // Not for use: the controller comes from the container.
    [[noreturn]] static AdsController* Instance();
    // The controller the running game state holds under "ads_controller" (the container's one);
    // null without one. Windows take it when they are built.
    static std::shared_ptr<AdsController> FromState();

    void Init() override;
    void Reset() override;
    void Update() override;
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;
    void OnAppFocus(bool focus) override;

    // True when a video was asked from the network; false (nothing shown, nothing fired) when
    // none is ready, so the requester stays usable.
    bool ShowAd(AdTypes type, const AdParameters& parameters = {});
    bool ShowRewardedAd(AdTypes type, const AdParameters& parameters = {});

    bool IsSomeAdLoaded() const;
    // Throws "cant find ad info by type {0}" for a kind without a definition.
    bool IsAdAvailable(AdTypes type);
    bool IsAdAvailableAndLoaded(AdTypes type);
    void StartCooldown(AdTypes type);
    // The lobby's step: false when the TV window is not to be presented; otherwise true with the
    // routine that waits for a quiet screen, shows the window once per saved game and waits for
    // it to hide.
    bool TryShowTvWindow(Engine::Routine& routine);
    // Debugging: moves every quota window earlier by the hours.
    void PlusTime(float hours);

    ShowAdMode ShowAdvertisementMode() const { return showAdMode; }
    void SetShowAdvertisementMode(ShowAdMode mode);

    const AdState::State& State() const { return state; }
    AdTypes CurType() const { return curType; }
    const AdParameters& RewardParams() const { return rewardParams; }
    // The network's name for "ad_source" and "ad_platform".
    std::string NetworkName() const;

private:
    friend class ShowRewardedHandler;
    class NetworkListener;

    void GiveReward(const Events::Ads_RewardedEvent& event);
    AdsState& Record(AdTypes type);
    bool LockOpen() const;
    void Subscribe(bool on);
    void SendAnalytics(void (AnalyticsController::*send)(Services::AnalyticsParams&), Services::AnalyticsParams parameters);

    // Network callbacks.
    void OnOpened();
    void OnClosed();
    void OnAvailabilityChanged(bool available);
    void OnStarted();
    void OnEnded();
    void OnRewarded(const Engine::Ads::Placement& placement);
    void OnShowFailed(const std::string& error);
    void OnImpression(const Engine::Ads::ImpressionData* data);

    std::shared_ptr<AnalyticsController> analyticsController;
    std::shared_ptr<Engine::Ads::IRewardedAdNetwork> network;
    std::shared_ptr<NetworkListener> listener;
    std::unique_ptr<ShowRewardedHandler> showHandler;
    ShowAdMode showAdMode = ShowAdMode::Default;
    const AdDefs* AdsDefs = nullptr;
    AdState::State state;
    AdTypes curType = AdTypes::NONE;
    // The kind of the video on screen, for its open and close reports; curType is cleared by
    // the payout.
    AdTypes shownType = AdTypes::NONE;
    AdParameters rewardParams;
    bool subscribed = false;
};

} // namespace Quarvel::Core::State
