#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// What the upgrades and their journal ask of services built elsewhere: the analytics controller
// and the rewarded-ads controller. Each registers its side here; until one does, the analytics
// calls are skipped and the journal offers no delivery ad.
namespace Quarvel::Meta {

class IUpgradesAnalytics {
public:
    virtual ~IUpgradesAnalytics() = default;
    virtual void UpgradeBought(const std::string& upgradeId, std::int32_t upgradeTier) = 0;
    virtual void UpgradeReceived(const std::string& upgradeId, std::int32_t upgradeTier) = 0;
    virtual void UpgradeSpeedup(const std::string& upgradeId, std::int32_t upgradeTier, std::int32_t crystals) = 0;
};

// The delivery-boost ad as the journal sees it. When the ad pays out, the ads controller reads
// the parameter "CurItem" back as an upgrade id and calls UpgradesController::HalfTimeById.
class IDeliveryBoostAds {
public:
    virtual ~IDeliveryBoostAds() = default;
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsSomeAdLoaded() const = 0;
    virtual void ShowRewardedAd(const std::map<std::string, std::string>& parameters) = 0;
};

// The registered sides; null until set, cleared when the engine shuts down.
struct UpgradesSeams {
    static void SetAnalytics(std::shared_ptr<IUpgradesAnalytics> analytics);
    static IUpgradesAnalytics* Analytics();
    static void SetAds(std::shared_ptr<IDeliveryBoostAds> ads);
    static IDeliveryBoostAds* Ads();
};

} // namespace Quarvel::Meta
