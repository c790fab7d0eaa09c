#pragma once

#include "core/utils/TimeDelta.h"
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace Engine::UI {
class Text;
}

namespace Quarvel::Events {
struct Lives_CountChange;
struct Lives_TimerChange;
struct Settings_LanguageChange;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class PrettyTimer;

// The lives counter: the count and the time to the next life, or the unlimited look with the
// time left of the unlimited period. Tapped at 0 lives it offers one life.
class LivesWidget final : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    using TimeDelta = Ostrel::State::Common::TimeDelta;
    static constexpr const char* AllLivesTerm = "Lives/All";

    std::shared_ptr<Engine::UI::Text> livesCounter;
    std::shared_ptr<PrettyTimer> livesTimer;
    std::shared_ptr<Engine::GameObject> immortalIco;
    std::shared_ptr<PrettyTimer> immortalTimer;

    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // The tap itself (also for tests and the keyboard).
    void Tap();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetImmortal(bool active);
    void UpdateTimer(bool available, TimeDelta time, bool unlimited);
    void ShowCount(int lives);
    void OnCountChange(const Events::Lives_CountChange& event);
    void OnTimerChange(const Events::Lives_TimerChange& event);
    void OnLanguageChange(const Events::Settings_LanguageChange& event);

    int lastLivesTimeSeconds = -1;
    bool onceTimerTextUpdate = false;
    bool subscribed = false;
};

} // namespace Quarvel::UI
