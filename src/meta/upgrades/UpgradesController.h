#pragma once

#include "core/StateController.h"
#include "core/persistence/MonetizationStates.h"
#include "engine/Routine.h"
#include "engine/di/Container.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/MetaGateways.h"
#include "meta/upgrades/UpgradeType.h"
#include "meta/upgrades/UpgradeValues.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Events {
struct Window_Hide;
}

namespace Quarvel::Meta {

// State controller "upgrades": one saved record per upgrade of the city's shop. A bought tier
// arrives after its delivery time on the game clock (or at once for a delivery time of 0), is
// then packed, and is received in the delivery window. Gameplay reads the values of the owned
// tiers through the forwarding operations at the end (UpgradeValues).
class UpgradesController final : public Core::StateController<UpgradesController>, public Core::State::IUpgradesGateway {
public:
    using Inject = Engine::DI::Inject<Core::GameState&>;
    using UpgradeType = Meta::UpgradeType;
    using Upgrade = Core::State::Upgrade;
    using Item = Game::UpgradeShop::Item;
    using TierData = Item::TierData;
    using TimeDelta = Ostrel::State::Common::TimeDelta;
    using Attribute = Game::UpgradeAttribute;

    static constexpr std::array<UpgradeType, 8> AllUpgradeTypes{UpgradeType::Recycling,   UpgradeType::FriesReward,        UpgradeType::HotdogStation,
                                                                UpgradeType::SodaReward,  UpgradeType::ScooterImprovement, UpgradeType::HotdogReward,
                                                                UpgradeType::SodaStation, UpgradeType::CallCenter};

    // While set (by a tutorial), finishing a delivery for crystals costs nothing.
    static inline bool FreePayoff = false;

    explicit UpgradesController(Core::GameState& owner);

    void Init() override;
    void Update() override;
    void Reset() override;
    // Unknown ids are dropped; tiers, packed counts and timers out of range are set sound; one
    // warning each. Deliveries that ended while the game was closed are packed, silently.
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

    // "Invalid UpgradeType `{value}`" outside the enumeration.
    static std::string GetUpgradeIdByType(UpgradeType type);
    // Matched without regard to case; "Can't parse UpgradeType for upgradeId {id}" otherwise.
    static UpgradeType GetUpgradeTypeById(const std::string& id);

    bool CheckExistance(const std::string& id) const;
    bool CheckUpgradeReceived(const std::string& id) const;
    // Missing: the records of every shop item are made first; still missing throws
    // "cant find upgrade data state by id: {id}".
    std::shared_ptr<Upgrade> GetUpgradeData(const std::string& id);
    std::shared_ptr<Upgrade> GetUpgradeData(const Item& item);
    // Null instead of the throw (gameplay reads of an upgrade the shop lacks).
    std::shared_ptr<Upgrade> FindUpgradeData(const std::string& id);
    const Upgrade::Dictionary& GetAllUpgrades() const { return upgs; }
    const std::vector<std::shared_ptr<Upgrade>>& FinishedUpgrades() const { return finishedUpgrades; }
    bool HasFinishedDelivery() const { return !finishedUpgrades.empty(); }
    std::int32_t GetCurUpgradeTier(UpgradeType type) const;

    // Buys the next tier: `tier` is that tier's data. Refused, charging nothing, without a record,
    // without the money, while a delivery runs, or when the owned and packed tiers already reach
    // the last tier. True when bought.
    bool RaiseTier(const std::string& id, const TierData& tier);
    // The next tier arrives now (at most the last tier).
    void InstantUpgrade(const std::string& id);
    // Crystals that finish a delivery with `minutes` left now; 0 while FreePayoff or once no time
    // is left, never below 0.
    static std::int32_t UpgradePayoffPrice(float minutes);
    // Finishes a running delivery for crystals; a delivery whose time has run out is finished
    // at no cost. True when finished.
    bool PayoffTimer(const std::string& id);
    // The delivery-boost ad's reward: the running delivery of id now ends in half its time left.
    // Nothing (false) without a running delivery or for an unknown id, which is logged.
    bool HalfTimeById(const std::string& id);
    // Receives every packed tier (the delivery window calls this once it has read the list).
    void CleanFinishedUpgrades();
    // The tiers given with progress; no save of its own.
    void PushAutoUnlocks(bool forceDown, bool overwritePreview) override;

    // Shows the delivery window when deliveries wait and it is not open, then waits until that
    // window has hidden. The lobby's start waits for the routine; the handle form runs it on a host.
    Engine::Routine TryShowDeliveryWindowCoroutine();
    Engine::RoutineHandle TryShowDeliveryWindow(Engine::ICoroutineRunner& host);
    bool IsDeliveryWindowOpen() const { return deliveryWindowOpen; }
    // Shows the delivery window and ends once it has hidden or could not be shown; the window
    // side installs it. Without one nothing shows.
    static void SetDeliveryWindowOpener(std::function<Engine::Routine()> opener);

    // The tier last presented in the journal; "Can't get presentedTier for UpgradeType {type}".
    std::int32_t GetPresentedTier(UpgradeType type) const;
    void MarkAllUnlockedAsPresented();
    // The recommended upgrade when the player can buy its next tier now and it was not presented.
    bool HasAnyNonPresentedUpgrade(UpgradeType& type) const;

    // Debugging.
    void PlusTimeById(const std::string& id, float hours);
    void DebugRaiseTier(const std::string& id, std::int32_t tier);
    void DebugDeliver();

    // The values of the owned tiers (forwarded to UpgradeValues).
    template <typename T>
    static T GetUpgradableValue(UpgradeType type, Attribute attribute) {
        return UpgradeValues::GetUpgradableValue<T>(type, attribute);
    }
    template <typename T>
    static bool TryGetUpgradableValue(UpgradeType type, Attribute attribute, T& value) {
        return UpgradeValues::TryGetUpgradableValue(type, attribute, UpgradeValues::GetCurUpgradeTier(type), value);
    }
    template <typename T>
    static float GetUpgradableShopValue(UpgradeType type, Attribute attribute, std::int32_t tier) {
        return UpgradeValues::GetUpgradableShopValue<T>(type, attribute, tier);
    }
    template <typename T>
    static bool TryGetUpgradableShopValue(UpgradeType type, Attribute attribute, std::int32_t tier, float& value) {
        return UpgradeValues::TryGetUpgradableShopValue<T>(type, attribute, tier, value);
    }
    static bool TryGetUpgradableAsset(UpgradeType type, Attribute attribute, std::shared_ptr<Configs::AUpgradeableAsset>& asset) {
        return UpgradeValues::TryGetUpgradableAsset(type, attribute, asset);
    }
    static std::int32_t GetShownUpgradeTier(UpgradeType type) { return UpgradeValues::GetShownUpgradeTier(type); }
    static bool HasNonShownUpgradeTier(UpgradeType type) { return UpgradeValues::HasNonShownUpgradeTier(type); }
    static void SetUpgradeShownTier(UpgradeType type, std::int32_t tier) { UpgradeValues::SetUpgradeShownTier(type, tier); }

private:
    std::shared_ptr<Upgrade> CreateUpgradeState(const Item& item) const;
    void CreateUpgrades();
    void Pack(const std::shared_ptr<Upgrade>& record);
    void AddFinished(const std::shared_ptr<Upgrade>& record);
    void Changed();
    void SanitizeLoaded();
    static Item* ShopItem(const std::string& id);
    static std::int32_t LastTier(const std::string& id);
    static std::int32_t CurrentLevelIndex();
    void OnWindowHide(const Events::Window_Hide& event);

    Upgrade::Dictionary upgs;
    std::vector<std::shared_ptr<Upgrade>> finishedUpgrades;
    std::map<UpgradeType, std::int32_t> presentedTiers;
    std::vector<std::function<void()>> pendingActions;
    bool deliveryWindowOpen = false;
    std::shared_ptr<Game::IUpgradeRecords> records;
};

} // namespace Quarvel::Meta
