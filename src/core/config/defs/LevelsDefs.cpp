/*
 * Builds the level definitions from the configured rows: goals become an ordered table, orders get
 * their seconds as time spans, and the tutorial orders are subtracted from the row's counts to
 * find how many orders are left to generate. Rows are converted in list order, and one bad row
 * aborts the whole load. For play past the end of the list, a caller first collects the repeatable
 * levels and then picks one by index. The collected pointers refer to the vector inside the
 * LevelsDefs object, so that object must outlive them.
 */
#include "core/config/defs/LevelsDefs.h"

#include "core/config/LevelConfigData.h"
#include "core/config/defs/DefsException.h"
#include "engine/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quarvel::Core::Defs {

// --- goals ---------------------------------------------------------------------------------------

GoalInfo::GoalInfo() { FillObjectives(); }

GoalInfo::GoalInfo(const ::Quarvel::Configs::GoalConfigData& goals)
    : Score(goals.GoldScore), ClientsCount(goals.CallsCount), LikesCount(goals.LikesCount), EmojiCount(goals.SmilesCount), NoTrash(goals.NoTrash),
      DontLoseCalls(goals.DontLoseCalls), FullOrderOnly(goals.FullOrderOnly) {
    // Has to run after the initialisers, because it copies the fields they set.
    FillObjectives();
}

// Takes a snapshot: a later write to a public field such as Score does not reach the dictionary,
// so GetGoalValueByType would still return the old value. The order of the Set calls is the
// display order.
void GoalInfo::FillObjectives() {
    _objectiveDict.Clear();
    _objectiveDict.Set(ObjectiveType::SCORE, Score);
    _objectiveDict.Set(ObjectiveType::LIKES, LikesCount);
    _objectiveDict.Set(ObjectiveType::CLIENTS, ClientsCount);
    _objectiveDict.Set(ObjectiveType::EMOJI, EmojiCount);
    _objectiveDict.Set(ObjectiveType::NO_TRASH, NoTrash ? 1 : 0);
    _objectiveDict.Set(ObjectiveType::DONT_LOSE_CALLS, DontLoseCalls ? 1 : 0);
    _objectiveDict.Set(ObjectiveType::FULL_ORDER_ONLY, FullOrderOnly ? 1 : 0);
}

std::int32_t GoalInfo::GetGoalValueByType(ObjectiveType type) const {
    if (const auto* value = _objectiveDict.Find(type)) return *value;
    throw DefsException(fmt::format("cant find goal: {0} in goalsInfo", Utils::EnumTraits<ObjectiveType>::ToString(type)));
}

// --- orders --------------------------------------------------------------------------------------

OrderInfo OrderInfo::FromConfigData(const ::Quarvel::Configs::OrderConfigData& data) {
    OrderInfo order;
    order.ClientId = data.ClientId;
    order.PreferredPlaceId = data.PlaceId;
    order.AutoAnswering = data.AutoAnswering;
    order.TimeBeforeCall = TimeDelta::FromSec(data.TimeBeforeCallSec);
    order.DirtyDishesTime = TimeDelta::FromSec(data.DirtyDishesTimeSec);
    order.WritingReviewTime = TimeDelta::FromSec(data.WritingReviewTimeSec);
    order.OrderItems = data.OrderItems;
    return order;
}

// --- levels --------------------------------------------------------------------------------------

LevelInfo LevelInfo::FromConfigData(std::shared_ptr<const ::Quarvel::Configs::LevelConfigData> data) {
    if (!data) throw DefsException("LevelsDefs.LevelInfo. FromConfigData: no level row");
    LevelInfo level;
    // Copied rather than moved, because data is read down to the end of the function. The shared
    // ownership keeps the row alive for LevelConfigData().
    level._levelConfigData = data;
    level.LoseTimer = TimeDelta::FromSec(data->LoseTimerSec);
    level.ConcurentClients = data->ConcurentClients;
    level.IsHard = data->IsHard;
    level.IsRepeatable = data->IsRepeatable;
    level.TutorialOrders.reserve(data->TutorialOrders.size());
    for (const auto& order : data->TutorialOrders) level.TutorialOrders.push_back(OrderInfo::FromConfigData(order));
    // A row without goals still gets all seven objectives, each with the value 0, so looking one
    // up does not throw.
    level.Goals = data->Goals ? GoalInfo(*data->Goals) : GoalInfo();

    std::int32_t tutorialSingles = 0;
    std::int32_t tutorialDoubles = 0;
    std::int32_t tutorialDishes = 0;
    // An order with no foods or with three or more lowers neither the single nor the double count,
    // but its dishes still count.
    for (const auto& order : level.TutorialOrders) {
        if (order.OrderItems.size() == 1) ++tutorialSingles;
        if (order.OrderItems.size() == 2) ++tutorialDoubles;
        if (order.DirtyDishesTime.Span > 0) ++tutorialDishes;
    }
    // With 10 single orders in the row and 3 tutorial singles, 7 are left to generate; with 2 and
    // 3 the result is 0, not -1.
    level._generatedSingles = std::max(0, data->SingleOrders - tutorialSingles);
    level._generatedDoubles = std::max(0, data->DoubleOrders - tutorialDoubles);
    const std::int32_t generated = level.GeneratedOrders();

    // The generator fills its food pool by repeating the deck's pattern: an empty pattern
    // would never fill it.
    if (generated > 0 && (!data->OrdersDeck || data->OrdersDeck->foods.empty())) {
        throw DefsException(fmt::format("LevelsDefs.LevelInfo. Level {0}: {1} orders to generate but the order deck {2} has no foods", data->Id,
                                        generated, data->OrdersDeck ? "'" + data->OrdersDeck->ResourcePath() + "'" : std::string("is missing and")));
    }
    const std::int32_t recycles = data->RecycleCount - tutorialDishes;
    // With a RecycleCount of 6, 1 tutorial order with dishes and 4 generated orders, recycles is
    // 5, is cut to 4 and gives the warning. A negative difference becomes 0 silently. Both counts
    // behind generated are at least 0, which keeps the clamp bounds in order.
    level._generatedRecycles = std::clamp(recycles, 0, generated);
    if (recycles > generated) {
        Engine::Log::Warning("LevelsDefs.LevelInfo. Level {0}: {1} orders with dishes but only {2} generated orders; using {2}", data->Id, recycles,
                             generated);
    }
    return level;
}

std::shared_ptr<LevelsDefs> LevelsDefs::FromConfigData(const ::Quarvel::Configs::LevelsListConfigData& data) {
    auto defs = std::make_shared<LevelsDefs>();
    defs->_levels.reserve(data.Levels.size());
    for (const auto& row : data.Levels) defs->_levels.push_back(LevelInfo::FromConfigData(row));
    return defs;
}

std::vector<const LevelInfo*> LevelsDefs::RepeatableLevels() const {
    std::vector<const LevelInfo*> list;
    // The loop variable must stay a reference: with a copy, the stored pointers would dangle after
    // each pass.
    for (const auto& level : _levels)
        if (level.IsRepeatable) list.push_back(&level);
    return list;
}

const LevelInfo& LevelsDefs::PickRepeatable(const std::vector<const LevelInfo*>& repeatable, std::int32_t index) {
    if (repeatable.empty())
        throw DefsException(fmt::format("LevelsDefs. No repeatable level to play level index {0}: the level list needs at least one", index));
    if (index < 0) throw DefsException(fmt::format("LevelsDefs. Level index {0} is negative", index));
    // Both checks above are needed here: an empty list would mean a division by zero, and a
    // negative index would turn into a huge unsigned number. With 3 repeatable levels, index 7
    // picks entry 1.
    return *repeatable[static_cast<std::size_t>(index) % repeatable.size()];
}

} // namespace Quarvel::Core::Defs
