#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/OrderedMap.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Quarvel::UI {

// The row a window keeps for an objective of the level.
struct LevelFlowRows {
    // Throws "cant find objective GO by key {0}" when the window has no such row.
    template <typename Row>
    static const std::shared_ptr<Row>& Find(const Core::Utils::OrderedMap<Core::Defs::ObjectiveType, std::shared_ptr<Row>>& rows,
                                            Core::Defs::ObjectiveType type) {
        const auto* row = rows.Find(type);
        if (!row || !*row) {
            throw std::runtime_error("cant find objective GO by key " + Core::Utils::EnumTraits<Core::Defs::ObjectiveType>::ToString(type));
        }
        return *row;
    }
};

} // namespace Quarvel::UI
