#pragma once

#include "core/config/LevelConfigData.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quarvel::Configs {

// A value of the level list that the game cannot run with. Where names the level and the field;
// the caller adds the file.
class LevelValueError : public std::invalid_argument {
public:
    LevelValueError(std::int32_t levelId, int orderRow, std::string field, const std::string& problem);
    std::int32_t LevelId() const { return _levelId; }
    // The row of the level's fixed orders (from 1), 0 for a field of the level itself.
    int OrderRow() const { return _orderRow; }
    const std::string& Field() const { return _field; }

private:
    std::int32_t _levelId;
    int _orderRow;
    std::string _field;
};

// Level ids are unique; times are finite, not negative and within what a time span holds;
// counts are not negative. Throws LevelValueError for the first value that is not.
void CheckLevelValues(const std::vector<std::shared_ptr<LevelConfigData>>& levels);

} // namespace Quarvel::Configs
