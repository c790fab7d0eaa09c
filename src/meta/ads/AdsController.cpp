/*
 * Carries a rewarded video from request to payout. ShowAd passes the kind and its parameters to
 * the current handler, which by default stores them and asks the network for the video. The
 * network's callbacks return through NetworkListener and become analytics and events; OnRewarded
 * fires the event that GiveReward, subscribed by Init, answers by paying and clearing the request.
 * Each kind's count and timer live in the saved state, where StartCooldown raises the count and
 * Update clears it when the window ends. Init has to run before a video can be shown, and Reset
 * detaches the controller from the network, the event bus and the upgrades seam.
 */
#include "meta/ads/AdsController.h"

#include "core/GameState.h"
#include "core/ProcessExit.h"
#include "core/config/ServicesConfigAsset.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "meta/BalanceController.h"
#include "meta/LivesController.h"
#include "meta/MetaGateways.h"
#include "meta/upgrades/UpgradesController.h"
#include "meta/upgrades/UpgradesSeams.h"
#include "services/NetworkController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsUtils.h"
#include "ui/WindowManager.h"
#include "ui/windows/ads/TelevisorWindow.h"

#include <fmt/format.h>

#include <cctype>

namespace Quarvel::Core::State {

namespace {

using Ostrel::Events::EventManager;
using E = Events::Ads_RewardedEvent;
using Params = Services::AnalyticsParams;
using U = Quarvel::Utils::AnalyticsUtils;

// Parameters of the network's reports.
constexpr const char* AdUnitCode = "ad_unit_code";
constexpr const char* RewardTypeParam = "reward_type";
constexpr const char* RewardValueParam = "reward_value";
constexpr const char* AdPlatform = "ad_platform";
constexpr const char* AdUnitName = "ad_unit_name";
constexpr const char* AdFormat = "ad_format";
constexpr const char* Currency = "currency";
constexpr const char* ValueParam = "value";

std::string Name(AdTypes type) { return std::string(Utils::EnumTraits<AdTypes>::ToString(type)); }

std::string LowerName(AdTypes type) {
    std::string name = Name(type);
    // std::tolower is defined only for unsigned char values and EOF, so a char that may be
    // negative has to be cast first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The journal's side of the delivery-boost ad.
class DeliveryBoostAds final : public Meta::IDeliveryBoostAds {
public:
    explicit DeliveryBoostAds(AdsController& ads) : controller(ads) {}
    bool IsAdAvailable() const override { return controller.IsAdAvailable(AdTypes::DELIVERY_BOOST); }
    bool IsSomeAdLoaded() const override { return controller.IsSomeAdLoaded(); }
    void ShowRewardedAd(const std::map<std::string, std::string>& parameters) override {
        AdParameters converted;
        // The two maps have different value types, so each entry is copied into the variant's
        // string alternative, the one GiveReward looks for when it reads the item id.
        for (const auto& [key, value] : parameters) converted[key] = value;
        controller.ShowRewardedAd(AdTypes::DELIVERY_BOOST, converted);
    }

private:
    // A plain reference, so the controller must outlive this adapter; Reset takes the adapter out
    // of the seam.
    AdsController& controller;
};

} // namespace

// Forwards the network's callbacks while the controller is initialised; dropped by Reset, so a
// late callback reaches nothing.
class AdsController::NetworkListener final : public Engine::Ads::IRewardedAdListener {
public:
    explicit NetworkListener(AdsController& ads) : owner(ads) {}
    void OnAdOpened() override { owner.OnOpened(); }
    void OnAdClosed() override { owner.OnClosed(); }
    void OnAvailabilityChanged(bool available) override { owner.OnAvailabilityChanged(available); }
    void OnAdStarted() override { owner.OnStarted(); }
    void OnAdEnded() override { owner.OnEnded(); }
    void OnAdRewarded(const Engine::Ads::Placement& placement) override { owner.OnRewarded(placement); }
    void OnAdShowFailed(const std::string& error) override { owner.OnShowFailed(error); }
    void OnImpressionSuccess(const Engine::Ads::ImpressionData* data) override { owner.OnImpression(data); }

private:
    AdsController& owner;
};

bool ShowRewardedHandler::ShowRewardedAd(AdTypes type, const AdParameters& parameters) {
    controller.curType = type;
    controller.shownType = type;
    // Replaces the whole map, so no parameter of an earlier request carries over into this one.
    controller.rewardParams = parameters;
    // The network is null before Init and after Reset, which counts as no video being ready.
    if (!controller.network || !controller.network->IsRewardedVideoAvailable()) {
        Engine::Log::Info("AdsController.ShowRewardedAd() no video is ready for {0}", Name(type));
        return false;
    }
    controller.network->ShowRewardedVideo();
    return true;
}

// Refuses without storing the request or touching the network, so in this mode ShowAd returns
// false for each kind, though its attempt has already been reported.
bool SkipRewardedHandler::ShowRewardedAd(AdTypes /*type*/, const AdParameters& /*parameters*/) {
    Engine::Log::Info("only cheaters can use this handler");
    return false;
}

AdsController::AdsController(GameState& owner, std::shared_ptr<AnalyticsController> analytics)
    : StateController<AdsController>(owner), analyticsController(std::move(analytics)), showHandler(std::make_unique<ShowRewardedHandler>(*this)) {}

AdsController::~AdsController() {
    // At the process's exit the bus may be gone already; nothing is left to tidy then.
    if (!ProcessExit::Exiting()) Subscribe(false);
}

AdsController* AdsController::Instance() { throw Utils::InvalidOperationException("Use DI instead"); }

std::shared_ptr<AdsController> AdsController::FromState() {
    auto* game = GameState::Instance();
    // Null without a game state, and also when the entry is null or of another type, because the
    // cast then yields null.
    return game ? std::dynamic_pointer_cast<AdsController>(game->Get("ads_controller")) : nullptr;
}

void AdsController::SetShowAdvertisementMode(ShowAdMode mode) {
    switch (mode) {
    case ShowAdMode::Default:
        showHandler = std::make_unique<ShowRewardedHandler>(*this);
        break;
    case ShowAdMode::SkipAdCheat:
        showHandler = std::make_unique<SkipRewardedHandler>(*this);
        break;
    default:
        throw Utils::InvalidOperationException(
            fmt::format("{0} for {1} is not implemented!", "ShowAdvertisementMode", static_cast<std::int32_t>(mode)));
    }
    // Set last, so an unsupported mode throws with both the handler and the stored mode unchanged.
    showAdMode = mode;
}

// Without a network the constant takes the place of its name, so reports sent before Init or after
// Reset still carry a source.
std::string AdsController::NetworkName() const { return network ? network->Name() : std::string(U::Value::AdNetwork); }

void AdsController::Init() {
    const auto* defs = DefsController::Instance();
    // Borrowed from the definitions controller, not owned. While it is null, IsAdAvailable and
    // StartCooldown throw.
    AdsDefs = defs ? &defs->DefsHolder().AdsDefs : nullptr;
    network = Engine::Ads::AdNetworkService::Get();
    listener = std::make_shared<NetworkListener>(*this);
    network->SetConsent(true);
    // The listener goes in before the network is initialised, so a callback raised during the
    // start already finds its receiver.
    network->SetListener(listener);
    std::string appKey;
    // An exception is only logged and a null configuration is passed over; either way the network,
    // the subscription and the seam are still set up.
    try {
        if (auto services = Configs::ServicesConfigAsset::LoadDefault()) appKey = services->GetConfigData()->AdNetworkAppKey();
    } catch (const std::exception& e) {
        Engine::Log::Error("AdsController.Init() no services configuration: {0}", e.what());
    }
    network->Init(appKey, {Engine::Ads::AdUnit::RewardedVideo});
    Subscribe(true);
    Meta::UpgradesSeams::SetAds(std::make_shared<DeliveryBoostAds>(*this));
}

void AdsController::Reset() {
    Subscribe(false);
    // The network is shared and may outlive this controller's pointer to it, so it has to let go
    // of the listener before both pointers are released.
    if (network) network->SetListener({});
    listener.reset();
    network.reset();
    Meta::UpgradesSeams::SetAds(nullptr);
    // The quotas, the watched total and the TV flag start afresh, while the show mode and its
    // handler are kept.
    state = AdState::State();
    curType = AdTypes::NONE;
    shownType = AdTypes::NONE;
    rewardParams.clear();
    StateController<AdsController>::Reset();
}

void AdsController::Subscribe(bool on) {
    // Makes repeated calls harmless: a second Init adds no second subscription, which would run
    // GiveReward twice for one event, and the destructor can unsubscribe after Reset has already
    // done so.
    if (on == subscribed) return;
    subscribed = on;
    if (on) {
        EventManager::Subscribe(this, &AdsController::GiveReward);
    } else {
        EventManager::Unsubscribe(this, &AdsController::GiveReward);
    }
}

void AdsController::Load(const pugi::xml_node& node) { state.Load(node); }

void AdsController::Save(pugi::xml_node& element) { state.Save(element); }

void AdsController::OnAppFocus(bool focus) {
    // The network takes a pause flag, the opposite of focus: gaining focus passes false.
    if (network) network->OnApplicationPause(!focus);
}

bool AdsController::ShowAd(AdTypes type, const AdParameters& parameters) {
    // Sent before the handler is asked, so it counts attempts, including those that end without a
    // video.
    SendAnalytics(&AnalyticsController::AdTryShow, Params{{U::Parameter::AdType, LowerName(type)}});
    return showHandler->ShowRewardedAd(type, parameters);
}

bool AdsController::ShowRewardedAd(AdTypes type, const AdParameters& parameters) { return ShowAd(type, parameters); }

bool AdsController::IsSomeAdLoaded() const { return network && network->IsRewardedVideoAvailable(); }

bool AdsController::LockOpen() const {
    const auto* locks = MetaGateways::Locks();
    // Without a locks gateway ads count as unlocked.
    return !locks || !locks->IsLocked(LockId::Ads);
}

// Finds the kind's record by name or adds an empty one, then looks it up again to return the
// stored object and not the temporary. Even a query such as IsAdAvailable can therefore add an
// entry to the saved state, which is why it is not const.
AdsState& AdsController::Record(AdTypes type) {
    const std::string name = Name(type);
    if (auto* found = state.AdsStates.Find(name)) return *found;
    state.AdsStates.TryAdd(name, AdsState(name));
    return *state.AdsStates.Find(name);
}

bool AdsController::IsAdAvailable(AdTypes type) {
    if (!AdsDefs) throw Utils::InvalidOperationException("AdsController.IsAdAvailable() no ad definitions");
    const AdInfo& info = AdsDefs->GetAdInfoByType(type);
    // With an Amount of 3, counts 0 to 2 leave the kind available and 3 does not, until Update
    // sets the count back to 0.
    return Record(type).Count < info.Amount && LockOpen();
}

bool AdsController::IsAdAvailableAndLoaded(AdTypes type) { return IsAdAvailable(type) && IsSomeAdLoaded(); }

void AdsController::StartCooldown(AdTypes type) {
    if (!AdsDefs) throw Utils::InvalidOperationException("AdsController.StartCooldown() no ad definitions");
    const AdInfo& info = AdsDefs->GetAdInfoByType(type);
    AdsState& record = Record(type);
    // At the quota or under a closed lock the record stays as it is, so Count is never raised past
    // Amount here; the save below happens regardless.
    if (record.Count < info.Amount && LockOpen()) {
        ++record.Count;
        // The first video opens the window and later ones do not extend it: with an Amount of 3,
        // all three share the timer the first one started.
        if (!record.Timer.IsTicking()) record.Timer.Start(info.Cooldown);
    }
    Owner.Save();
}

void AdsController::Update() {
    // Uses Find and not Record, so a quiet frame creates no entry. Once a TELEVISOR record exists
    // the event goes out on each update, whether its timer ticks or not.
    if (const auto* tv = state.AdsStates.Find(Name(AdTypes::TELEVISOR))) {
        EventManager::Fire(Events::Ads_TVTimerChange(tv->Timer.IsTicking(), tv->Timer.NextTickDelta()));
    }
    bool changed = false;
    for (auto& entry : state.AdsStates) {
        AdsState& record = entry.second;
        if (!record.Timer.IsComplete()) continue;
        record.Timer.Stop();
        // The whole quota returns at once when the window ends, not one video at a time: a count
        // of 3 drops straight to 0.
        record.Count = 0;
        changed = true;
    }
    // Written only when a window ended, never on a quiet frame.
    if (changed) Owner.Save();
}

void AdsController::PlusTime(float hours) {
    // Moves only the timers; the counts are cleared by the next Update that finds a timer
    // complete.
    for (auto& entry : state.AdsStates) entry.second.Timer.PlusTime(hours);
    Owner.Save();
}

bool AdsController::TryShowTvWindow(Engine::Routine& routine) {
    if (state.IsTvShown || !LockOpen()) return false;
    const auto* reachability = Quarvel::State::NetworkController::Instance();
    if (!reachability || !reachability->NetworkReachable()) return false;
    // Comes after the other checks because IsAdAvailable may add a record and throws without ad
    // definitions.
    if (!IsAdAvailable(AdTypes::TELEVISOR) || !IsSomeAdLoaded()) return false;
    // The controller is passed as a parameter and not captured: a coroutine copies its parameters
    // into its frame, while captures stay in the lambda object, which is gone once this statement
    // ends. The frame holds a raw pointer, so the controller must outlive the routine.
    routine = [](AdsController* self) -> Engine::Routine {
        while (UI::WindowManager::Instance().HasWindows()) co_await Engine::NextFrame{};
        // Marked and saved before the window opens, so leaving the game while it is on screen does
        // not bring it back later.
        self->state.IsTvShown = true;
        self->Owner.Save();
        auto shown = UI::WindowManager::ShowWindowCoroutine<UI::TelevisorWindow>([](UI::TelevisorWindow& window) { window.Show(); });
        co_await std::move(shown);
    }(this);
    return true;
}

void AdsController::GiveReward(const Events::Ads_RewardedEvent& event) {
    // One write for the reward, its count and the payout.
    auto group = Owner.BeginUnsaveGroup();
    // Counts each reward event that arrives, including one whose branch below ends without a
    // payout.
    ++state.TotalWatchedAds;
    const AdTypes type = event.Type;
    const std::string source = NetworkName();
    // Builds the report that the paying branches share; a branch with details of its own, such as
    // the upgrade's id and tier, hands them over as extra.
    auto gained = [&](Params extra = {}) {
        Params parameters{{U::Parameter::AdSource, source}, {U::Parameter::AdType, LowerName(type)}};
        for (const auto& [key, value] : extra) parameters.Set(key, value);
        SendAnalytics(&AnalyticsController::AdGainReward, std::move(parameters));
    };
    switch (type) {
    case AdTypes::RESTORE_LIVE:
        if (auto* lives = LivesController::Instance()) {
            lives->AddLive();
        } else {
            Engine::Log::Error("AdsController.GiveReward() no lives controller: the life is not given");
        }
        StartCooldown(type);
        gained();
        break;
    case AdTypes::DELIVERY_BOOST: {
        const auto found = rewardParams.find(CurItemParam);
        // Leaves before StartCooldown, so a request without its item uses up no quota; the
        // clean-up after the switch still runs.
        if (found == rewardParams.end()) break;
        // Null when the parameter holds a number instead of a string; the lookup is then skipped
        // and record stays null.
        const auto* id = std::get_if<std::string>(&found->second);
        auto* upgrades = Meta::UpgradesController::Instance();
        std::shared_ptr<Upgrade> record;
        try {
            if (id && upgrades) record = upgrades->GetUpgradeData(*id);
        } catch (const std::exception&) {
            record = nullptr; // not an item of the journal
        }
        // A record can only come from a lookup that had both id and upgrades, so past this check
        // neither pointer needs another test.
        if (!record) {
            Engine::Log::Error("AdsController.GiveReward() '{0}' names no upgrade of the journal", id ? *id : std::string("?"));
            break;
        }
        upgrades->HalfTimeById(*id);
        StartCooldown(type);
        const std::int64_t tier = record->Tier();
        gained(Params{{U::Parameter::AdUpgradeItem, *id}, {U::Parameter::AdUpgradeTier, tier}});
        SendAnalytics(&AnalyticsController::UpgradeAdSpeedup, Params{{U::Parameter::UpgradeId, *id}, {U::Parameter::UpgradeTier, tier}});
        break;
    }
    case AdTypes::DOUBLING_POINTS: {
        const auto found = rewardParams.find(EarnedCoinsParam);
        if (found == rewardParams.end()) break;
        const auto* coins = std::get_if<std::int64_t>(&found->second);
        // Checked before the narrowing cast below: 2147483647 still fits, while 2147483648 is
        // refused instead of being cut to 32 bits. A string parameter gives null and is refused
        // too; zero is accepted.
        if (!coins || *coins < 0 || *coins > INT32_MAX) {
            Engine::Log::Error("AdsController.GiveReward() \"EarnedCoins\" is no coin count");
            break;
        }
        if (auto* balance = BalanceController::Instance()) {
            balance->AddBalance(PriceInfo(static_cast<std::int32_t>(*coins), 0), U::Source::WinDoubledAd);
        } else {
            Engine::Log::Error("AdsController.GiveReward() no balance controller: the coins are not given");
        }
        gained();
        StartCooldown(type);
        break;
    }
    case AdTypes::TELEVISOR:
        // The crystal itself is paid by the TV window.
        gained();
        StartCooldown(type);
        break;
    // Other kinds pay nothing and use no quota, yet their request is cleared like the rest.
    default:
        break;
    }
    // Each break above leads here, after a refused payout as well, so the item or coin count of
    // this request cannot serve a later one.
    rewardParams.clear();
    curType = AdTypes::NONE;
    Owner.Save();
}

// Takes the parameters by value because the analytics methods want a non-const reference, to which
// the callers' temporaries could not bind. Without an analytics controller the report is dropped.
void AdsController::SendAnalytics(void (AnalyticsController::*send)(Params&), Params parameters) {
    if (analyticsController) (analyticsController.get()->*send)(parameters);
}

void AdsController::OnOpened() {
    SendAnalytics(&AnalyticsController::AdVideoOpen, Params{{U::Parameter::AdSource, NetworkName()}});
    EventManager::Fire(Events::Ads_Opened(shownType));
}

void AdsController::OnClosed() {
    SendAnalytics(&AnalyticsController::AdVideoClose, Params{{U::Parameter::AdSource, NetworkName()}});
    // Uses shownType because curType would read NONE here whenever the payout came before the
    // close.
    EventManager::Fire(Events::Ads_Closed(shownType));
}

void AdsController::OnAvailabilityChanged(bool available) { EventManager::Fire(Events::Ads_AvailabilityChanged(available)); }

void AdsController::OnStarted() { SendAnalytics(&AnalyticsController::AdStarted, Params{{U::Parameter::AdSource, NetworkName()}}); }

void AdsController::OnEnded() { SendAnalytics(&AnalyticsController::AdEnded, Params{{U::Parameter::AdSource, NetworkName()}}); }

void AdsController::OnRewarded(const Engine::Ads::Placement& placement) {
    // Reported before the check below, so a reward that is then ignored still appears in
    // analytics.
    SendAnalytics(&AnalyticsController::AdRewardedEvent, Params{{U::Parameter::AdSource, NetworkName()},
                                                                {AdUnitCode, placement.PlacementName},
                                                                {RewardTypeParam, placement.RewardName},
                                                                {RewardValueParam, static_cast<std::int64_t>(placement.RewardAmount)}});
    // Paid once per requested video: a second report, or one nobody asked for, pays nothing.
    if (curType == AdTypes::NONE) {
        Engine::Log::Warning("AdsController.OnRewarded() a reward without a requested video is ignored");
        return;
    }
    EventManager::Fire(Events::Ads_RewardedEvent(curType));
}

void AdsController::OnShowFailed(const std::string& error) {
    Engine::Log::Warning("AdsController.OnShowFailed() {0}", error);
    SendAnalytics(&AnalyticsController::AdShowFailed, Params{});
    EventManager::Fire(Events::Ads_FailedToShow());
}

void AdsController::OnImpression(const Engine::Ads::ImpressionData* data) {
    if (!data) return;
    // Here the controller's network is the platform and the source is the network named in the
    // impression data, whereas the other reports put NetworkName() in the source.
    Params parameters{{AdPlatform, NetworkName()},
                      {U::Parameter::AdSource, data->AdNetwork},
                      {AdUnitName, data->AdUnit},
                      {AdFormat, data->InstanceName},
                      {Currency, std::string("USD")}};
    // Unknown revenue goes out as a default-constructed value and not as 0, which keeps it apart
    // from an impression that earned nothing.
    parameters.Set(ValueParam, data->Revenue ? Services::AnalyticsValue(*data->Revenue) : Services::AnalyticsValue());
    SendAnalytics(&AnalyticsController::AdImpressionSuccess, std::move(parameters));
}

} // namespace Quarvel::Core::State
