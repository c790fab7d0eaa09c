#pragma once

#include "core/utils/TimeDelta.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Text;
}

namespace Quarvel::Events {
struct Settings_LanguageChange;
}

namespace Quarvel::UI {

// A countdown as its two leading units with localized letters ("02h 05m"). Redraws only when the
// whole second changes; a language change shows at the next redraw.
class PrettyTimerWithLetters : public Engine::Component {
public:
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    void Set(TimeDelta span);
    void SetColor(Engine::Color color);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();
    void ReadLetters();
    void OnLanguageChange(const Events::Settings_LanguageChange& event);

    std::shared_ptr<Engine::UI::Text> label;
    std::string d, h, m, s;
    std::int64_t totalSeconds = -1;
    bool initialized = false;
    std::string senior, letter1, junior, letter2;
};

} // namespace Quarvel::UI
