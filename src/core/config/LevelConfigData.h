#pragma once

#include "core/config/DeckAssets.h"
#include "engine/Math.h"
#include "game/FoodType.h"
#include "meta/LevelId.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

// The goals of one level.
struct GoalConfigData {
    std::int32_t Id = 0; // the level number the row belongs to
    std::int32_t GoldScore = 0;
    std::int32_t LikesCount = 0;
    std::int32_t SmilesCount = 0;
    std::int32_t CallsCount = 0;
    bool NoTrash = false;
    bool DontLoseCalls = false;
    bool FullOrderOnly = false;

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The stored fields, listed once for reading and writing.
    template <typename Self, typename Fields>
    static void Describe(Self& self, const Fields& fields);
    friend bool operator==(const GoalConfigData&, const GoalConfigData&) = default;
};

// One fixed order of a level.
struct OrderConfigData {
    std::string ClientId;
    std::string PlaceId;
    bool AutoAnswering = false;
    float TimeBeforeCallSec = 0.0F;
    float DirtyDishesTimeSec = 0.0F;
    float WritingReviewTimeSec = 0.0F;
    std::vector<Game::FoodType> OrderItems;

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The stored fields, listed once for reading and writing.
    template <typename Self, typename Fields>
    static void Describe(Self& self, const Fields& fields);
    friend bool operator==(const OrderConfigData&, const OrderConfigData&) = default;
};

// One level of the level list; ranges are (min, max) seconds in x and y.
struct LevelConfigData {
    State::Common::LevelId LevelId = State::Common::LevelId::Unknown;
    std::int32_t Id = 0; // the level's number from 1
    float LoseTimerSec = 0.0F;
    std::int32_t ConcurentClients = 0;
    bool IsHard = false;
    bool IsRepeatable = false;
    std::vector<OrderConfigData> TutorialOrders;
    std::optional<GoalConfigData> Goals;
    std::int32_t SingleOrders = 0;
    std::int32_t DoubleOrders = 0;
    std::shared_ptr<OrderDeckAsset> OrdersDeck;
    Engine::Vector2 FirstCallMinMax{0.0F, 1.0F};
    Engine::Vector2 OrderDelayMinMax{};
    Engine::Vector2 RecycleDelayMinMax{};
    Engine::Vector2 RewievDelayMinMax{};
    std::int32_t RecycleCount = 0;

    // Fills a missing level id from the level number: (0, 0, Id - 1).
    void Validate();

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The stored fields, listed once for reading and writing.
    template <typename Self, typename Fields>
    static void Describe(Self& self, const Fields& fields);
    // Field by field; the order deck by identity.
    friend bool operator==(const LevelConfigData&, const LevelConfigData&) = default;
};

struct LevelsListConfigData {
    std::vector<std::shared_ptr<LevelConfigData>> Levels;
};

} // namespace Quarvel::Configs
