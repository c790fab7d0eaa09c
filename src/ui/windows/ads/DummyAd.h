#pragma once

#include "engine/Routine.h"
#include "meta/AdTypes.h"
#include "ui/AWindow.h"

#include <cstdint>
#include <memory>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

// Plays a pretend video: counts its seconds down on real time, then reports the reward and the
// close of the kind it was shown for, and hides.
class DummyAd final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Text> label;
    std::int32_t adTime = 2;

    void Show(Core::State::AdTypes type);

private:
    Engine::Routine Countdown(Core::State::AdTypes type);
    void WriteTime();
};

} // namespace Quarvel::UI
