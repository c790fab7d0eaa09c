#pragma once

#include "meta/BoosterName.h"
#include "meta/LockId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the balance, rewards and progress controllers ask of controllers and windows that are
// built elsewhere (lives, boosters, locks, upgrades, analytics, the crystal exchange window).
// Each of those registers its side here; until one does, a call to it is logged and skipped.
namespace Quarvel::Core::State {

class IEconomyAnalytics {
public:
    virtual ~IEconomyAnalytics() = default;
    // Signed changes as requested, also when the stored change was clamped.
    virtual void GoldFlow(std::int64_t amount, const std::string& source) = 0;
    virtual void CrystalsFlow(std::int64_t amount, const std::string& source) = 0;
    virtual void LevelStart(std::int32_t attempt) = 0;
    // A change of a booster's count; type is the lower-case member name ("superstaff").
    virtual void BoostersFlow(std::int32_t amount, const std::string& source, const std::string& purchaseSource, const std::string& type) = 0;
};

class ILivesGateway {
public:
    virtual ~ILivesGateway() = default;
    virtual void AddUnlimitedTime(std::int32_t minutes) = 0;
    virtual void RestoreDroppedLive() = 0;
};

class IBoostersGateway {
public:
    virtual ~IBoostersGateway() = default;
    virtual void AddBooster(BoosterName name, std::int32_t count, const std::string& source, const std::string& purchaseSource) = 0;
    virtual void AddUnlimitedTime(BoosterName name, std::int32_t minutes) = 0;
};

class ILocksGateway {
public:
    virtual ~ILocksGateway() = default;
    virtual bool IsLocked(LockId id) const = 0;
};

class IUpgradesGateway {
public:
    virtual ~IUpgradesGateway() = default;
    virtual void PushAutoUnlocks(bool force, bool silent) = 0;
};

// Shows the crystal exchange window: the coins of the price, the coins lacking, the crystals
// the whole purchase takes, and the work to run on confirmation.
using ExchangeWindowOpener = std::function<void(std::int32_t price, std::int32_t fareCoins, std::int32_t fareCryst, std::function<void()> action)>;

// The registered sides; each is null until set, and cleared when the engine shuts down.
class MetaGateways {
public:
    static void SetAnalytics(std::shared_ptr<IEconomyAnalytics> analytics);
    static IEconomyAnalytics* Analytics();
    static void SetLives(std::shared_ptr<ILivesGateway> lives);
    static ILivesGateway* Lives();
    static void SetBoosters(std::shared_ptr<IBoostersGateway> boosters);
    static IBoostersGateway* Boosters();
    static void SetLocks(std::shared_ptr<ILocksGateway> locks);
    static ILocksGateway* Locks();
    static void SetUpgrades(std::shared_ptr<IUpgradesGateway> upgrades);
    static IUpgradesGateway* Upgrades();
    static void SetExchangeWindow(ExchangeWindowOpener opener);
    static const ExchangeWindowOpener* ExchangeWindow();
};

} // namespace Quarvel::Core::State
