#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "meta/BoosterName.h"

#include <memory>

namespace Engine {
class GameObject;
namespace Motion {
class Animator;
class SkeletonAnimation;
} // namespace Motion
namespace UI {
class CanvasGroup;
} // namespace UI
} // namespace Engine

namespace Quarvel::Events {
struct Booster_CountChange;
struct Booster_Activated;
struct Booster_UnlimitedChange;
struct Booster_UnlimitedTimerChange;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class BoosterCounter;
class PrettyTimer;
class TooltipSummoner;

// A pre-level booster toggle of the start-level window: a tap switches the booster on for the
// coming level (or off again); without a booster left it opens the buy-more window on it.
class BoosterButton final : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    using BoosterName = Core::State::BoosterName;

    BoosterName booster = BoosterName::None;
    std::shared_ptr<BoosterCounter> counter;
    std::shared_ptr<Engine::GameObject> bufftimerObj;
    std::shared_ptr<PrettyTimer> buffTimer;
    std::shared_ptr<Engine::GameObject> open;
    std::shared_ptr<Engine::GameObject> backOn;
    std::shared_ptr<Engine::Motion::Animator> animator;
    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;
    // Tooltips a tap opens, each enabled while it applies: the unlimited period, the lock.
    std::shared_ptr<TooltipSummoner> autoboosterTooltip;
    std::shared_ptr<Engine::GameObject> close;
    std::shared_ptr<TooltipSummoner> closeTooltip;

    void SetupButton(std::shared_ptr<Engine::UI::CanvasGroup> parentCanvasGroup);
    void Refresh();
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // The tap itself, for callers without a pointer.
    void Click();

    bool IsOpened() const { return isOpened; }
    bool IsActive() const { return isActive; }
    bool IsUnlim() const { return isUnlim; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayActivate();
    void PlayFail();
    void OnCountChange(const Events::Booster_CountChange& e);
    void OnActivated(const Events::Booster_Activated& e);
    void OnUnlimitedChange(const Events::Booster_UnlimitedChange& e);
    void OnUnlimitedTimerChange(const Events::Booster_UnlimitedTimerChange& e);

    bool isOpened = false;
    bool isActive = false;
    bool isUnlim = false;
    std::shared_ptr<Engine::UI::CanvasGroup> canvasGroup;
};

} // namespace Quarvel::UI
