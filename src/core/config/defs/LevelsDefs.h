#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/config/defs/OrderInfo.h"
#include "core/utils/TimeDelta.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarvel::Configs {
struct LevelConfigData;
struct LevelsListConfigData;
} // namespace Quarvel::Configs

namespace Quarvel::Core::Defs {

// One level, built from its row of the level list.
class LevelInfo {
public:
    using GoalInfo = Defs::GoalInfo;

    // Throws DefsException when the row cannot be played: orders to generate from an order deck
    // that is missing or has no foods. Dishes orders beyond the generated orders are clamped
    // (GeneratedRecycleOrders) with a warning.
    static LevelInfo FromConfigData(std::shared_ptr<const ::Quarvel::Configs::LevelConfigData> data);

    TimeDelta LoseTimer;
    std::int32_t ConcurentClients = 0;
    bool IsHard = false;
    bool IsRepeatable = true;
    std::vector<OrderInfo> TutorialOrders;
    GoalInfo Goals;

    // The row the level was built from; the order generator reads its counts, deck and ranges.
    const ::Quarvel::Configs::LevelConfigData& LevelConfigData() const { return *_levelConfigData; }
    const std::shared_ptr<const ::Quarvel::Configs::LevelConfigData>& LevelConfigDataPtr() const { return _levelConfigData; }

    // What the order generator builds beyond the tutorial orders: the row's counts less the
    // tutorial orders of one and of two foods (never below 0), and the orders among them that
    // leave dirty dishes, within 0 and the generated count.
    std::int32_t GeneratedSingleOrders() const { return _generatedSingles; }
    std::int32_t GeneratedDoubleOrders() const { return _generatedDoubles; }
    std::int32_t GeneratedOrders() const { return _generatedSingles + _generatedDoubles; }
    std::int32_t GeneratedRecycleOrders() const { return _generatedRecycles; }

private:
    std::shared_ptr<const ::Quarvel::Configs::LevelConfigData> _levelConfigData;
    std::int32_t _generatedSingles = 0;
    std::int32_t _generatedDoubles = 0;
    std::int32_t _generatedRecycles = 0;
};

// The level definitions, in the order of the level list; the position is the level index.
class LevelsDefs {
public:
    using LevelInfo = Defs::LevelInfo;
    using GoalInfo = Defs::GoalInfo;

    static std::shared_ptr<LevelsDefs> FromConfigData(const ::Quarvel::Configs::LevelsListConfigData& data);

    const std::vector<LevelInfo>& Levels() const { return _levels; }

    // The levels that are played again past the end of the list, in list order.
    std::vector<const LevelInfo*> RepeatableLevels() const;

    // The entry of `repeatable` for a level index past the list: index modulo its length.
    // Throws DefsException when the list is empty (no level can be served) or the index is negative.
    static const LevelInfo& PickRepeatable(const std::vector<const LevelInfo*>& repeatable, std::int32_t index);

private:
    std::vector<LevelInfo> _levels;
};

} // namespace Quarvel::Core::Defs
