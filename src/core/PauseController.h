#pragma once

#include "core/StateController.h"

#include <vector>

namespace Quarvel::Core {

// Pause ("pause"): any number of independent holders stop scaled time; the game runs again when
// the last of them lets go. The only writer of the engine's time scale.
class PauseController final : public StateController<PauseController> {
public:
    using StateController::StateController;

    bool IsPaused() const { return !pauseHolders.empty(); }
    // A holder is compared by identity and may hold several times.
    void PauseBy(const void* holder);
    // Removes every hold of this holder.
    void UnpauseBy(const void* holder);
    void UnpauseAll();
    void Reset() override;

private:
    void Resume(bool wasPaused);

    std::vector<const void*> pauseHolders;
};

} // namespace Quarvel::Core
