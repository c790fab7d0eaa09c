#pragma once

#include "engine/Routine.h"

#include <functional>

// How the reward features' lobby steps open their windows: the interface fills these when it
// registers its windows, so the controllers do not depend on the window classes. Each routine
// queues its window and ends once the window has hidden; an unset one ends at once.
namespace Quarvel::Core::State {

class RewardWindows {
public:
    using Opener = std::function<Engine::Routine()>;

    static Opener DailyBonus;
    static Opener PlayerReturnStart;
    static Opener PlayerReturnProgress;
    static Opener PlayerReturnFinish;
    // Ends when a chest window hides.
    static Opener WaitForChestHidden;

    // Runs `opener`, or logs that `name` cannot be shown.
    static Engine::Routine Run(const Opener& opener, const char* name);
};

} // namespace Quarvel::Core::State
