/*
 * Walks the level list and throws at the first value outside its allowed range. Small helpers each
 * test one kind of value and build a LevelValueError from the level's Id, the order row and the
 * field name, so the message points at the spot to correct. Nothing is changed or collected: once
 * a value is corrected, the check has to run again to find the next.
 */
#include "core/config/LevelValuesCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace Quarvel::Configs {

namespace {

// The largest number of seconds a time span holds (whole milliseconds, 64-bit ticks).
constexpr double MaxSeconds = 922'337'203'685.477;

void Seconds(const LevelConfigData& level, int row, const char* field, float value) {
    // isfinite has to be asked first: NaN compares false with everything, so both range tests
    // would let it through.
    if (!std::isfinite(value) || value < 0.0F || static_cast<double>(value) > MaxSeconds) {
        throw LevelValueError(level.Id, row, field, fmt::format("is {}; a time in seconds from 0 to {} is needed", value, MaxSeconds));
    }
}

void Range(const LevelConfigData& level, const char* field, Engine::Vector2 range) {
    Seconds(level, 0, field, range.x);
    Seconds(level, 0, field, range.y);
}

void Count(const LevelConfigData& level, const char* field, std::int32_t value) {
    if (value < 0) throw LevelValueError(level.Id, 0, field, fmt::format("is {}; a count of 0 or more is needed", value));
}

} // namespace

// The base class is built before the members, so field is read for the text before it is moved
// into _field. Row 2 of level 4 gives "level 4, fixed order 2: ..."; row 0 leaves the order part
// out.
LevelValueError::LevelValueError(std::int32_t levelId, int orderRow, std::string field, const std::string& problem)
    : std::invalid_argument(orderRow > 0 ? fmt::format("level {}, fixed order {}: {} {}", levelId, orderRow, field, problem)
                                         : fmt::format("level {}: {} {}", levelId, field, problem)),
      _levelId(levelId), _orderRow(orderRow), _field(std::move(field)) {}

void CheckLevelValues(const std::vector<std::shared_ptr<LevelConfigData>>& levels) {
    std::set<std::int32_t> ids;
    for (const auto& pointer : levels) {
        if (!pointer) continue;
        const LevelConfigData& level = *pointer;
        // insert answers false when the id is already present, so the second level with an id
        // raises the error.
        if (!ids.insert(level.Id).second) throw LevelValueError(level.Id, 0, "Id", "is given to two levels; each level needs its own");
        Seconds(level, 0, "LoseTimerSec", level.LoseTimerSec);
        Count(level, "ConcurentClients", level.ConcurentClients);
        Count(level, "SingleOrders", level.SingleOrders);
        Count(level, "DoubleOrders", level.DoubleOrders);
        Count(level, "RecycleCount", level.RecycleCount);
        Range(level, "FirstCallMinMax", level.FirstCallMinMax);
        Range(level, "OrderDelayMinMax", level.OrderDelayMinMax);
        Range(level, "RecycleDelayMinMax", level.RecycleDelayMinMax);
        Range(level, "RewievDelayMinMax", level.RewievDelayMinMax);
        for (std::size_t i = 0; i < level.TutorialOrders.size(); ++i) {
            const auto& order = level.TutorialOrders[i];
            // The index counts from 0 and rows from 1, because row 0 stands for the level itself.
            const int row = static_cast<int>(i) + 1;
            Seconds(level, row, "TimeBeforeCallSec", order.TimeBeforeCallSec);
            Seconds(level, row, "DirtyDishesTimeSec", order.DirtyDishesTimeSec);
            Seconds(level, row, "WritingReviewTimeSec", order.WritingReviewTimeSec);
        }
    }
}

} // namespace Quarvel::Configs
