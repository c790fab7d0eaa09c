#pragma once

#include "game/upgrades/UpgradeableStructAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Game {

// Several upgradeable values combined into one.
template <typename TAsset, typename T>
class MultiplyUpgradableAsset : public Configs::ConfigAsset, public IValueProvider<T> {
public:
    explicit MultiplyUpgradableAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    std::vector<std::shared_ptr<TAsset>> Parameters;
};

// A value drawn anew at every read between two upgradeable values.
template <typename TAsset, typename T>
class RandomUpgradeableAsset : public Configs::ConfigAsset, public IValueProvider<T> {
public:
    explicit RandomUpgradeableAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    std::shared_ptr<TAsset> min;
    std::shared_ptr<TAsset> max;
};

// The sum of its parameters.
class MultiplyUpgradableFloat final : public MultiplyUpgradableAsset<UpgradeableFloat, float> {
public:
    using MultiplyUpgradableAsset::MultiplyUpgradableAsset;
    static std::shared_ptr<MultiplyUpgradableFloat> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float Value() const override;
};

// The field-wise sum of its parameters.
class MultiplyUpgradableRewardConfigOrder final : public MultiplyUpgradableAsset<UpgradeableOrderRewardConfig, RewardConfig> {
public:
    using MultiplyUpgradableAsset::MultiplyUpgradableAsset;
    static std::shared_ptr<MultiplyUpgradableRewardConfigOrder> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    RewardConfig Value() const override;
};

// Each band drawn from min (included) to max (excluded); min when both are equal.
class RandomUpgradeableOrderRewardConfig final : public RandomUpgradeableAsset<UpgradeableOrderRewardConfig, RewardConfig> {
public:
    using RandomUpgradeableAsset::RandomUpgradeableAsset;
    static std::shared_ptr<RandomUpgradeableOrderRewardConfig> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    RewardConfig Value() const override;
};

// A picture chosen by the tiers of several items at once (for two items with L1 >= L0 tiers:
// picture t0 + t1 × L0).
class MultiplyUpgradableIcon final : public Configs::ConfigAsset, public IValueProvider<Engine::Sprite> {
public:
    explicit MultiplyUpgradableIcon(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    static std::shared_ptr<MultiplyUpgradableIcon> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    std::vector<std::string> keys;
    std::vector<std::string> tiers; // sprite names

    // The sprite name; none when an item has no tiers.
    std::optional<std::string> Find() const;
    Engine::Sprite Value() const override;
};

} // namespace Quarvel::Game
