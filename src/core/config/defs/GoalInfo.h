#pragma once

#include "core/utils/EnumTraits.h"
#include "core/utils/OrderedMap.h"
#include "game/TimerType.h"

#include <cstdint>

namespace Quarvel::Configs {
struct GoalConfigData;
}

namespace Quarvel::Core::Defs {

// The objectives of a level's goals; the numbers are fixed, the display order is ObjectiveDict's.
enum class ObjectiveType : std::int32_t {
    NO_TRASH = 0,
    CLIENTS = 1,
    LIKES = 2,
    EMOJI = 3,
    FULL_ORDER_ONLY = 4,
    SCORE = 5,
    DONT_LOSE_CALLS = 6,
};

QUARVEL_ENUM_NAMES(ObjectiveType, "Quarvel.Core.Defs.LevelsDefs+GoalInfo+ObjectiveType", NO_TRASH, CLIENTS, LIKES, EMOJI, FULL_ORDER_ONLY, SCORE,
                   DONT_LOSE_CALLS)

// The goals of one level.
class GoalInfo {
public:
    using ObjectiveType = Defs::ObjectiveType;

    GoalInfo();
    explicit GoalInfo(const ::Quarvel::Configs::GoalConfigData& goals);

    std::int32_t Score = 0;
    std::int32_t ClientsCount = 0;
    std::int32_t LikesCount = 0;
    std::int32_t EmojiCount = 0;
    bool NoTrash = false;
    bool DontLoseCalls = false;
    bool FullOrderOnly = false;
    // No source sets these; kept for the served-in-zone rule.
    bool ServeAllOrdersInZone = false;
    Game::TimerType Zone = Game::TimerType::FAST;

    // All seven objectives in display order: SCORE, LIKES, CLIENTS, EMOJI, NO_TRASH,
    // DONT_LOSE_CALLS, FULL_ORDER_ONLY; flags as 1 or 0.
    const Utils::OrderedMap<ObjectiveType, std::int32_t>& ObjectiveDict() const { return _objectiveDict; }

    // Throws DefsException "cant find goal: {0} in goalsInfo" for a value that is no objective.
    std::int32_t GetGoalValueByType(ObjectiveType type) const;

private:
    void FillObjectives();

    Utils::OrderedMap<ObjectiveType, std::int32_t> _objectiveDict;
};

} // namespace Quarvel::Core::Defs
