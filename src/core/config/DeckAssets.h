#pragma once

#include "core/config/ConfigAsset.h"
#include "game/FoodType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {

// The authored ids of a client or placement deck ({"ids": [...]}). Dealing them belongs to the
// level's order generation; this is the data it deals from.
class IDDeckAsset : public ConfigAsset {
public:
    explicit IDDeckAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    static std::shared_ptr<IDDeckAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    std::vector<std::string> ids;
};

// The authored foods of a level's order deck ({"foods": ["SODA", ...]}), from which generated
// orders are dealt.
class OrderDeckAsset : public ConfigAsset {
public:
    explicit OrderDeckAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    static std::shared_ptr<OrderDeckAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    std::vector<Game::FoodType> foods;
};

} // namespace Quarvel::Configs
