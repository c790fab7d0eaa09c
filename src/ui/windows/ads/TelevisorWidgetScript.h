#pragma once

#include "engine/Component.h"
#include "ui/IInjectable.h"

#include "core/utils/TimeDelta.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class LocalizationParamsManager;
}
namespace Engine::Motion {
class SkeletonAnimation;
}
namespace Engine::UI {
class Button;
}
namespace Quarvel::Events {
struct Ads_TVTimerChange;
}
namespace Quarvel::Core::State {
class AdsController;
}

namespace Quarvel::UI {

class TooltipSummoner;

// The lobby TV: opens the TV window while its ad is ready; otherwise its button rests, the
// animation stands still and a tooltip tells how long until the next video.
class TelevisorWidgetScript final : public Engine::Component, public IInjectable {
public:
    static constexpr const char* TooltipTerm = "Advertising/Televisor/WidgetTooltip";

    std::shared_ptr<Engine::UI::Button> button;
    std::shared_ptr<TooltipSummoner> tooltipSummoner;
    std::shared_ptr<Engine::LocalizationParamsManager> tooltipParams;
    std::shared_ptr<Engine::Motion::SkeletonAnimation> animation;

    void Inject(Engine::DI::Container& container) override;
    void Init(std::shared_ptr<Core::State::AdsController> adsController);
    void OnClick();

    const std::shared_ptr<TooltipSummoner>& TooltipSummonerOf() const { return tooltipSummoner; }
    // The time left as the tooltip shows it: "d:hh:mm:ss", "hh:mm:ss" or "mm:ss".
    static std::string PrettyLeft(Ostrel::State::Common::TimeDelta left);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerChange(const Events::Ads_TVTimerChange& event);

    std::shared_ptr<Core::State::AdsController> adsController;
    std::int32_t _lastTimeSeconds = -1;
    bool subscribed = false;
};

} // namespace Quarvel::UI
