#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quarvel::Utils {

// What the save migration needs of the upgrade shop: the number of tiers of each item.
class IUpgradeShopTiers {
public:
    virtual ~IUpgradeShopTiers() = default;
    // Nothing when the shop has no item of that id.
    virtual std::optional<int> TiersCount(const std::string& id) const = 0;
};

// The tier counts read from the upgrade shop's configuration asset (JSON: "items", an object
// from item id to an item whose "tiers" is an array), so that they are known before any scene
// holds the city configuration.
class UpgradeShopAssetTiers final : public IUpgradeShopTiers {
public:
    static constexpr const char* DefaultPath = "Configs/UpgradeShop";

    // Null, with the reason logged, when the asset is missing or cannot be read.
    static std::shared_ptr<UpgradeShopAssetTiers> Load(const std::string& resourcePath = DefaultPath);
    explicit UpgradeShopAssetTiers(std::map<std::string, int> tiers) : _tiers(std::move(tiers)) {}

    std::optional<int> TiersCount(const std::string& id) const override;

private:
    std::map<std::string, int> _tiers;
};

} // namespace Quarvel::Utils
