#pragma once

#include "core/config/defs/DailyBonusDefs.h"
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace Engine {
class GameObject;
class LocalizationParamsManager;
namespace Motion {
class Animator;
}
} // namespace Engine

namespace Quarvel::UI {

// One day of the daily bonus window: its coins and crystals, the pads, the tick and the title.
class DailyBonusRewardItem final : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    std::shared_ptr<Engine::GameObject> coins;
    std::shared_ptr<Engine::GameObject> crystals;
    std::shared_ptr<Engine::GameObject> greenPad;
    std::shared_ptr<Engine::GameObject> orangePad;
    std::shared_ptr<Engine::GameObject> tick;
    std::shared_ptr<Engine::LocalizationParamsManager> titleParams;       // the normal title
    std::shared_ptr<Engine::LocalizationParamsManager> orangeTitleParams; // the highlighted title
    std::shared_ptr<Engine::Motion::Animator> animator;

    bool IsOrange = false;

    void Set(const Core::State::DailyBonusInfo& rewardInfo, bool tick, bool isOrange, int dayCount);
    void Collect(const Core::State::DailyBonusInfo& rewardInfo);
    // Closes the window that holds the item; the end of the item's collect animation calls it.
    void HideWindow();
    void PlayPop() {}

    void OnPointerClick(Engine::UI::PointerEventData& data) override;

    static void RegisterAnimationEvents();

protected:
    void OnEnable() override;
};

} // namespace Quarvel::UI
