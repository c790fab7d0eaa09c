#pragma once

#include "core/utils/TimeDelta.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

// The card's delivery progress: the time left and a marker running along the bar.
class JournalTimerBar final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(JournalTimerBar)
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    std::shared_ptr<Engine::UI::Image> bar;
    std::shared_ptr<Engine::UI::Text> text;
    std::shared_ptr<Engine::UI::RectTransform> car;

    void Set(TimeDelta currentTime, std::int32_t totalTimeInSec);
    // The marker's x after that many more hours.
    float PredictXPosition(std::int32_t hours) const;
    TimeDelta CurrentTime() const { return ct; }

    void RemapReferences(const Engine::UI::CloneMap& map) override;

private:
    float XPosition(float secondsLeft) const;

    std::int32_t lastTimer = -1;
    TimeDelta ct;
    std::int32_t ttis = 0;
};

} // namespace Quarvel::UI
