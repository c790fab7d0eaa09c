#pragma once

#include "core/utils/TimeDelta.h"
#include "engine/Component.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

// A countdown as a digital clock: minutes and seconds in their own labels, or one long text on
// its own label for spans over an hour. Redraws only when the whole second changes, so callers
// may feed it every frame.
class PrettyTimer : public Engine::Component {
public:
    using TimeDelta = Ostrel::State::Common::TimeDelta;
    static constexpr const char* Splitter = ":";

    std::shared_ptr<Engine::UI::Text> minutesLabel;
    std::shared_ptr<Engine::UI::Text> secondsLabel;

    void Set(TimeDelta span);
    // A localized text instead of the time, e.g. "Lives/All".
    void Set(const std::string& term);
    void SetMinutes(int value);
    void SetSeconds(int value);

    const std::shared_ptr<Engine::UI::Text>& CentralLabel();

protected:
    void Awake() override;

private:
    void ShowSmallLabels(bool shown);
    void ShowCentral(const std::string& text);

    std::shared_ptr<Engine::UI::Text> centralLabel;
    int minutes = -1;
    int seconds = -1;
    std::int64_t totalSeconds = -1;
};

} // namespace Quarvel::UI
