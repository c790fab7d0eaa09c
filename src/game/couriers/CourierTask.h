#pragma once

#include "game/couriers/ICourierTask.h"

namespace Quarvel::Game {

// The status every courier task keeps; Start throws unless the task is new, Cancel fails it.
class CourierTask : public ICourierTask {
public:
    TaskStatus Status() const override { return _status; }
    void Cancel() override { _status = TaskStatus::FAIL; }

protected:
    void BeginStart() const;
    // A penalty counts down while above 0; once it is 0 or less the task fails.
    void CountDownPenalty(float& penalty, float dt);

    TaskStatus _status = TaskStatus::NONE;
};

} // namespace Quarvel::Game
