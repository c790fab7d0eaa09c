#pragma once

#include "core/utils/TimeDelta.h"
#include "engine/Component.h"

#include <memory>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Quarvel::Game {

// The level's countdown on screen: minutes, a delimiter, two-digit seconds and a fill of the
// time left against the countdown's length.
class LevelTimer final : public Engine::Component {
public:
    using TimeDelta = Ostrel::State::Common::TimeDelta;
    static constexpr const char* DELIMITER = ":";

    // Set when the scene is built; any may be missing.
    std::shared_ptr<Engine::UI::Text> timerSec;
    std::shared_ptr<Engine::UI::Text> timerMin;
    std::shared_ptr<Engine::UI::Text> timerDelim;
    std::shared_ptr<Engine::UI::Image> fillImage;
    double secOnStart = 0.0;

    // Sets the length and shows it in full.
    void Init(TimeDelta length);
    void RefreshView(TimeDelta timeLeft);
    void ClearTimer();

    // The texts and fill a span shows with the given length (also with no view attached).
    struct View {
        std::string Minutes;
        std::string Delimiter;
        std::string Seconds;
        float Fill = 0.0f;
    };
    static View Compose(TimeDelta timeLeft, double lengthSec);
};

} // namespace Quarvel::Game
