#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Game {

enum class TaskStatus : std::int32_t {
    NONE = 0, // queued, not started
    PROGRESS = 1,
    DONE = 2,
    FAIL = 3,
};

QUARVEL_ENUM_NAMES(TaskStatus, "Quarvel.Game.TaskStatus", NONE, PROGRESS, DONE, FAIL)

// One step of a courier's work, driven by the courier controller's queue.
class ICourierTask {
public:
    virtual ~ICourierTask() = default;
    virtual TaskStatus Status() const = 0;
    virtual void Start() = 0;
    virtual void Update(float dt) = 0;
    virtual void Cancel() = 0;
};

} // namespace Quarvel::Game
