#pragma once

#include "core/StateController.h"
#include "core/persistence/CoreStates.h"
#include "engine/Delegate.h"
#include "engine/di/Container.h"
#include "meta/MetaGateways.h"
#include "meta/upgrades/UpgradesSeams.h"
#include "services/analytics/AnalyticsParams.h"
#include "services/analytics/AnalyticsServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quarvel::Core::State {

// State controller "analytics": every analytics event of the game goes through one operation
// here. The caller's parameters are completed in place (the current level; for level results
// the balance and the booster stock) and handed to the analytics services. It also passes the
// player's user id on and sends the one-time consent event.
class AnalyticsController final : public StateController<AnalyticsController>,
                                  public IEconomyAnalytics,
                                  public Meta::IUpgradesAnalytics,
                                  public std::enable_shared_from_this<AnalyticsController> {
public:
    using Params = Services::AnalyticsParams;
    using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<Services::AnalyticsServices>>;

    AnalyticsController(GameState& owner, std::shared_ptr<Services::AnalyticsServices> analyticsServices);
    ~AnalyticsController() override;
    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    // Not for use: the controller comes from the container.
    [[noreturn]] static AnalyticsController* Instance();

    void Init() override;
    void Reset() override;
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

    // Level results. A booster without a stock parameter, or a caller's key that the controller
    // adds, throws and the event is not sent.
    void LevelStarted(Params& parameters);
    void LevelWin(Params& parameters);
    void LevelLose(Params& parameters, const std::string& loseReason);
    void LevelQuit(Params& parameters);
    void LevelRageQuit(Params& parameters);
    void LevelScores(Params& parameters);
    void LevelBoosters(Params& parameters);

    void TutorialStarted(Params& parameters);
    void SendUserFlow(Params& parameters);
    void GoldFlow(Params& parameters);
    void CrystalsFlow(Params& parameters);
    void BoostersFlow(Params& parameters);
    void UpgradeBought(Params& parameters);
    void UpgradeReceived(Params& parameters);
    void UpgradeSpeedup(Params& parameters);
    void UpgradeAdSpeedup(Params& parameters);
    void PurchaseEvent(Params& parameters);
    void FirstPurchaseEvent(Params& parameters);
    void RateUsShown();
    void RateUsConfirmed();
    void RateUsRejected();
    void AdTryShow(Params& parameters);
    void AdVideoOpen(Params& parameters);
    void AdVideoClose(Params& parameters);
    void AdStarted(Params& parameters);
    void AdEnded(Params& parameters);
    void AdRewardedEvent(Params& parameters);
    void AdShowFailed(Params& parameters);
    void AdImpressionSuccess(Params& parameters);
    void AdGainReward(Params& parameters);
    void OfferWindowShow(Params& parameters);
    // Only the given parameters, the id when not empty and, when asked, the level.
    void NotificationEvent(std::string_view eventName, const std::string& id, Params& parameters, bool addLevel);
    // At most once per installation, without parameters.
    void PolicySignedEvent();

    void SetUserId(std::int64_t id);
    void SetUserId(const std::string& id);

    // User-flow memory, each change saved.
    bool IsDisabledUserFlowAnalytics() const { return state.IsDisabledUserFlowAnalytics; }
    void DisableUserFlowAnalytics();
    std::int32_t LastStepNumber() const { return state.UserFlowStepNumber; }
    bool IsDuplicateUserFlowEvent(const std::string& stepId, const Quarvel::State::Common::LevelId& levelId) const;
    // Stores the step at the level and counts it; the new step number.
    std::int32_t SetLastTutorStepId(const std::string& stepId, const Quarvel::State::Common::LevelId& levelId);

    const Analytics::State& Record() const { return state; }

    // The economy and upgrade gateways.
    void GoldFlow(std::int64_t amount, const std::string& source) override;
    void CrystalsFlow(std::int64_t amount, const std::string& source) override;
    void LevelStart(std::int32_t attempt) override;
    void BoostersFlow(std::int32_t amount, const std::string& source, const std::string& purchaseSource, const std::string& type) override;
    void UpgradeBought(const std::string& upgradeId, std::int32_t upgradeTier) override;
    void UpgradeReceived(const std::string& upgradeId, std::int32_t upgradeTier) override;
    void UpgradeSpeedup(const std::string& upgradeId, std::int32_t upgradeTier, std::int32_t crystals) override;

private:
    void SendWithLevel(const char* eventName, Params& parameters);
    void AddLevelResultBase(Params& parameters);
    void OnUserIdChanged();

    Analytics::State state;
    std::shared_ptr<Services::AnalyticsServices> services;
    Params emptyDict;
    bool _loaded = false;
    bool _policyPending = false;
    bool _userIdHandlerAdded = false;
};

} // namespace Quarvel::Core::State
