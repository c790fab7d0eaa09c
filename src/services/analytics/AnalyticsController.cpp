/*
 * Completes the game's analytics events and hands them to the analytics services. Most event
 * methods end in SendWithLevel, which adds the current level; NotificationEvent and
 * PolicySignedEvent send directly. The overloads taking plain values build a Params and pass it to
 * the matching Params method. Init registers the controller with the gateways and connects the
 * user id, and Reset withdraws the registrations and blanks the record. The consent event needs
 * both a numeric user id and a loaded record, which may come in either order: whichever arrives
 * second sends it.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/Configs.h"
#include "core/GameState.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "engine/device/Device.h"
#include "engine/services/CrashReporter.h"
#include "meta/BalanceController.h"
#include "meta/BoostersController.h"
#include "meta/ProgressController.h"
#include "meta/purchases/PurchaseGateways.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/PurchaseAnalyticsGateway.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "services/gdpr/GDPR.h"

#include <array>
#include <exception>
#include <stdexcept>

namespace Quarvel::Core::State {

using ::Quarvel::Utils::AnalyticsUtils;
using P = AnalyticsUtils::Parameter;
using E = AnalyticsUtils::Event;

namespace {

// Every booster but None, in ascending value order.
constexpr std::array<BoosterName, 5> StockBoosters = {BoosterName::SuperStaff, BoosterName::DoubleIncome, BoosterName::SuperStation,
                                                      BoosterName::Sale, BoosterName::Drone};

// For keys the caller must not have supplied: a duplicate throws before anything is sent, where
// ignoring the result of TryAdd would silently keep the caller's value.
void Add(Services::AnalyticsParams& parameters, const std::string& key, Services::AnalyticsValue value) {
    if (!parameters.TryAdd(key, std::move(value))) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

Services::AnalyticsValue Text(const std::string& text) { return Services::AnalyticsValue(text); }
// Widens to 64 bits, so 32-bit counts and 64-bit amounts reach the services as the same kind of
// value.
Services::AnalyticsValue Int(std::int64_t value) { return Services::AnalyticsValue(value); }

} // namespace

AnalyticsController::AnalyticsController(GameState& owner, std::shared_ptr<Services::AnalyticsServices> analyticsServices)
    : StateController<AnalyticsController>(owner), services(std::move(analyticsServices)) {
    // The recorder gets a raw this, because weak_from_this() is still empty during construction;
    // registrations that need shared ownership wait for Init. The local ends with the constructor,
    // and the destructor's Detach is the counterpart of this line.
    Game::Tutorials::UserFlowStepsAnalytics recorder(this);
}

AnalyticsController::~AnalyticsController() { Game::Tutorials::UserFlowStepsAnalytics::Detach(this); }

AnalyticsController* AnalyticsController::Instance() { throw Utils::InvalidOperationException("Use DI instead :-P"); }

void AnalyticsController::Init() {
    // lock() gives null when no shared_ptr owns the controller; the gateways are then skipped, but
    // the user id is still handled.
    if (auto self = weak_from_this().lock()) {
        MetaGateways::SetAnalytics(self);
        Meta::UpgradesSeams::SetAnalytics(self);
        PurchaseAnalyticsGateway::Register(self);
    }
    auto& consent = com::brasmo::gdpr::GDPR::Instance();
    if (consent.IsUserIdValid()) {
        SetUserId(consent.UserId()); // the consent event waits for the record
    } else if (!_userIdHandlerAdded) {
        // The weak capture lets the handler outlive the controller. _userIdHandlerAdded survives
        // Reset, so another Init does not add a second handler that would pass each change on
        // twice.
        std::weak_ptr<AnalyticsController> weak = weak_from_this();
        consent.UserIdChangedCallback.Add(Engine::Delegate<void()>::FromCallable([weak] {
            if (auto self = weak.lock()) self->OnUserIdChanged();
        }));
        _userIdHandlerAdded = true;
    }
}

void AnalyticsController::Reset() {
    // The gateways hold this object only while a game state is built on it.
    if (MetaGateways::Analytics() == this) MetaGateways::SetAnalytics(nullptr);
    // Compared first, as with the gateway above: if a newer controller has registered itself,
    // resetting the old one must not remove it.
    if (Meta::UpgradesSeams::Analytics() == this) Meta::UpgradesSeams::SetAnalytics(nullptr);
    PurchaseAnalyticsGateway::Unregister(this);
    state = Analytics::State{};
    // Cleared together with the record, so that PolicySignedEvent waits for the next PostLoad
    // instead of consulting a blank ConsentSent.
    _loaded = false;
    _policyPending = false;
}

void AnalyticsController::Load(const pugi::xml_node& node) { state.Load(node); }

void AnalyticsController::PostLoad() {
    // Has to be set before the replay below; otherwise PolicySignedEvent would only mark itself
    // pending again.
    _loaded = true;
    if (_policyPending) {
        _policyPending = false;
        PolicySignedEvent();
    }
}

void AnalyticsController::Save(pugi::xml_node& element) { state.Save(element); }

void AnalyticsController::OnUserIdChanged() { SetUserId(com::brasmo::gdpr::GDPR::Instance().UserId()); }

void AnalyticsController::SendWithLevel(const char* eventName, Params& parameters) {
    // Without a progress controller the level is LevelId::Default, so the key is present in each
    // event sent from here.
    const ProgressController* progress = ProgressController::Instance();
    parameters.Set(P::Level, Text(progress ? progress->GetCurrentLevelId() : Quarvel::State::Common::LevelId::Default.String()));
    services->SendEvent(eventName, parameters);
}

// The booster keys go through Add, so a Params object that still holds them from one level result
// cannot be used for the next: after LevelStarted, passing it to LevelWin throws at SuperStaff,
// the first in the list. Gold and crystals have been written by then, so a throw leaves the
// caller's object partly filled.
void AnalyticsController::AddLevelResultBase(Params& parameters) {
    const BalanceController* balance = BalanceController::Instance();
    parameters.Set(P::GoldCurrent, Int(balance ? balance->GetSoftCurrency() : 0));
    parameters.Set(P::CrystalsCurrent, Int(balance ? balance->GetHardCurrency() : 0));
    BoostersController* boosters = BoostersController::Instance();
    for (BoosterName booster : StockBoosters) {
        // Zero counts are sent too, and a missing boosters controller reads as zero stock.
        Add(parameters, P::GetBoostersParamNameByType(booster), Int(boosters ? boosters->GetBoosterCount(booster) : 0));
    }
}

void AnalyticsController::LevelStarted(Params& parameters) {
    AddLevelResultBase(parameters);
    SendWithLevel(E::LevelStart, parameters);
}
void AnalyticsController::LevelWin(Params& parameters) {
    AddLevelResultBase(parameters);
    SendWithLevel(E::LevelWin, parameters);
}
void AnalyticsController::LevelLose(Params& parameters, const std::string& loseReason) {
    AddLevelResultBase(parameters);
    // Throws if the caller has already set the lose condition; the event is then not sent.
    Add(parameters, P::LoseCondition, Text(loseReason));
    SendWithLevel(E::LevelLose, parameters);
}
void AnalyticsController::LevelQuit(Params& parameters) {
    AddLevelResultBase(parameters);
    SendWithLevel(E::LevelQuit, parameters);
}
// Unlike LevelQuit, a rage quit is sent without the balance and booster stock.
void AnalyticsController::LevelRageQuit(Params& parameters) { SendWithLevel(E::LevelRageQuit, parameters); }
void AnalyticsController::LevelScores(Params& parameters) { SendWithLevel(E::LevelScores, parameters); }
void AnalyticsController::LevelBoosters(Params& parameters) { SendWithLevel(E::LevelBoosters, parameters); }
void AnalyticsController::TutorialStarted(Params& parameters) { SendWithLevel(E::Tutorial, parameters); }
void AnalyticsController::SendUserFlow(Params& parameters) { SendWithLevel(E::UserFlow, parameters); }
void AnalyticsController::GoldFlow(Params& parameters) { SendWithLevel(E::ResorcesGoldFlow, parameters); }
void AnalyticsController::CrystalsFlow(Params& parameters) { SendWithLevel(E::ResorcesCrystalFlow, parameters); }
void AnalyticsController::BoostersFlow(Params& parameters) { SendWithLevel(E::ResorcesBoostersFlow, parameters); }
void AnalyticsController::UpgradeBought(Params& parameters) { SendWithLevel(E::UpgradeBought, parameters); }
void AnalyticsController::UpgradeReceived(Params& parameters) { SendWithLevel(E::UpgradeReceived, parameters); }
void AnalyticsController::UpgradeSpeedup(Params& parameters) { SendWithLevel(E::UpgradeSpeedup, parameters); }
void AnalyticsController::UpgradeAdSpeedup(Params& parameters) { SendWithLevel(E::UpgradeAdSpeedup, parameters); }
void AnalyticsController::PurchaseEvent(Params& parameters) { SendWithLevel(E::Purchase, parameters); }
void AnalyticsController::FirstPurchaseEvent(Params& parameters) { SendWithLevel(E::FirstPurchase, parameters); }
void AnalyticsController::RateUsShown() {
    // emptyDict is a shared member and SendWithLevel writes the level into it, so each user clears
    // it first. Without that, PolicySignedEvent could send a level left by an earlier event.
    emptyDict.Clear();
    SendWithLevel(E::RateUsShown, emptyDict);
}
void AnalyticsController::RateUsConfirmed() {
    emptyDict.Clear();
    SendWithLevel(E::RateUsConfirmed, emptyDict);
}
void AnalyticsController::RateUsRejected() {
    emptyDict.Clear();
    SendWithLevel(E::RateUsRejected, emptyDict);
}
void AnalyticsController::AdTryShow(Params& parameters) { SendWithLevel(E::AdTryShow, parameters); }
void AnalyticsController::AdVideoOpen(Params& parameters) { SendWithLevel(E::AdOpen, parameters); }
void AnalyticsController::AdVideoClose(Params& parameters) { SendWithLevel(E::AdClose, parameters); }
void AnalyticsController::AdStarted(Params& parameters) { SendWithLevel(E::AdStarted, parameters); }
void AnalyticsController::AdEnded(Params& parameters) { SendWithLevel(E::AdEnded, parameters); }
void AnalyticsController::AdRewardedEvent(Params& parameters) { SendWithLevel(E::AdReward, parameters); }
void AnalyticsController::AdShowFailed(Params& parameters) { SendWithLevel(E::AdFailed, parameters); }
void AnalyticsController::AdImpressionSuccess(Params& parameters) { SendWithLevel(E::AdImpression, parameters); }
void AnalyticsController::AdGainReward(Params& parameters) { SendWithLevel(E::AdGainReward, parameters); }
void AnalyticsController::OfferWindowShow(Params& parameters) { SendWithLevel(E::OfferShowed, parameters); }

// The level is optional here because this method bypasses SendWithLevel; an empty id adds no key.
void AnalyticsController::NotificationEvent(std::string_view eventName, const std::string& id, Params& parameters, bool addLevel) {
    if (addLevel) {
        const ProgressController* progress = ProgressController::Instance();
        parameters.Set(P::Level, Text(progress ? progress->GetCurrentLevelId() : Quarvel::State::Common::LevelId::Default.String()));
    }
    if (!id.empty()) parameters.Set(P::Id, Text(id));
    services->SendEvent(eventName, parameters);
}

void AnalyticsController::PolicySignedEvent() {
    if (!_loaded) {
        // Until the record is loaded, nobody can tell whether the event was already sent. The
        // request is only remembered, and several early calls become a single replay in PostLoad.
        _policyPending = true;
        return;
    }
    if (state.ConsentSent) return;
    emptyDict.Clear();
    services->SendEvent(E::PolicySigned, emptyDict);
    // Marked after sending, so an exception from SendEvent leaves the event due for a later call;
    // the save makes the mark outlast this run.
    state.ConsentSent = true;
    Owner.Save();
}

// Only this numeric overload goes on to the consent event; the string overload just passes the id
// along.
void AnalyticsController::SetUserId(std::int64_t id) {
    SetUserId(std::to_string(id));
    PolicySignedEvent();
}

void AnalyticsController::SetUserId(const std::string& id) {
    services->SetUserId(id);
    // The services already have the id at this point. A crash reporter failure is logged and
    // swallowed, so the numeric overload still reaches the consent event.
    try {
        Engine::CrashReporter::SetCustomKey("custom_user_id", id);
        Engine::CrashReporter::SetCustomKey("custom_device_id", Engine::Device::Services().DeviceUniqueIdentifier());
        Engine::CrashReporter::SetCustomKey("is_cheater", Configs::EnableCheats ? "True" : "False");
    } catch (const std::exception& e) {
        Engine::Log::Error("AnalyticsController.SetUserId() crash-report metadata: {0}", e.what());
    }
}

void AnalyticsController::DisableUserFlowAnalytics() {
    state.IsDisabledUserFlowAnalytics = true;
    Owner.Save();
}

// A step is a duplicate when it was stored at the same or a higher level: stored at 5, a query for
// 3 or 5 gives true and one for 6 gives false. A step never stored is not a duplicate.
bool AnalyticsController::IsDuplicateUserFlowEvent(const std::string& stepId, const Quarvel::State::Common::LevelId& levelId) const {
    const auto* stored = state.LastUserFlowStepsDict.Find(stepId);
    return stored && *stored >= levelId;
}

// Neither the stored level nor repetition is checked here: a lower level replaces a higher one,
// and the counter rises on each call, for example from 7 to a returned 8. Callers that want to
// skip repeats ask IsDuplicateUserFlowEvent first.
std::int32_t AnalyticsController::SetLastTutorStepId(const std::string& stepId, const Quarvel::State::Common::LevelId& levelId) {
    state.LastUserFlowStepsDict.Set(stepId, levelId);
    ++state.UserFlowStepNumber;
    Owner.Save();
    return state.UserFlowStepNumber;
}

void AnalyticsController::GoldFlow(std::int64_t amount, const std::string& source) {
    // A named local is needed because the sending overload takes a non-const reference, which a
    // temporary cannot bind to; the argument type then selects that overload.
    Params parameters{{P::ResourcesAmount, Int(amount)}, {P::ResourcesSource, Text(source)}};
    GoldFlow(parameters);
}

void AnalyticsController::CrystalsFlow(std::int64_t amount, const std::string& source) {
    Params parameters{{P::ResourcesAmount, Int(amount)}, {P::ResourcesSource, Text(source)}};
    CrystalsFlow(parameters);
}

void AnalyticsController::LevelStart(std::int32_t attempt) {
    Params parameters{{P::LevelAttempt, Int(attempt)}};
    // Goes through LevelStarted, so the balance and stock are added as well; the fresh Params
    // holds no booster keys from an earlier result.
    LevelStarted(parameters);
}

void AnalyticsController::BoostersFlow(std::int32_t amount, const std::string& source, const std::string& purchaseSource, const std::string& type) {
    Params parameters{{P::ResourcesAmount, Int(amount)}, {P::ResourcesSource, Text(source)}};
    // A use in a level names no purchase source.
    if (source != AnalyticsUtils::Source::Level) parameters.Set(P::ResourcesPurchaseSource, Text(purchaseSource));
    parameters.Set(P::ResourcesType, Text(type));
    BoostersFlow(parameters);
}

void AnalyticsController::UpgradeBought(const std::string& upgradeId, std::int32_t upgradeTier) {
    Params parameters{{P::UpgradeId, Text(upgradeId)}, {P::UpgradeTier, Int(upgradeTier)}};
    UpgradeBought(parameters);
}

// Carries the same two keys as UpgradeBought, so only the event name tells the two apart.
void AnalyticsController::UpgradeReceived(const std::string& upgradeId, std::int32_t upgradeTier) {
    Params parameters{{P::UpgradeId, Text(upgradeId)}, {P::UpgradeTier, Int(upgradeTier)}};
    UpgradeReceived(parameters);
}

void AnalyticsController::UpgradeSpeedup(const std::string& upgradeId, std::int32_t upgradeTier, std::int32_t crystals) {
    // The crystals accompany the id and tier only for a speedup made through this overload;
    // UpgradeAdSpeedup sends whatever its caller supplies plus the level.
    Params parameters{{P::UpgradeId, Text(upgradeId)}, {P::UpgradeTier, Int(upgradeTier)}, {P::UpgradeCrystals, Int(crystals)}};
    UpgradeSpeedup(parameters);
}

} // namespace Quarvel::Core::State
