#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "meta/BoosterName.h"

#include <map>
#include <memory>
#include <string>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Level_WillStart;
struct Booster_CountChange;
struct Booster_PreSpend;
struct Booster_PostSpend;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class BoosterCounter;

// An in-level booster button: spends its booster on a tap during play (the drone's only when
// its flight ends), then rests for a cooldown of scaled time.
class StageBoosterButton final : public Engine::Component {
public:
    using BoosterName = Core::State::BoosterName;
    using BoosterIconsDict = std::map<BoosterName, std::string>;

    BoosterName booster = BoosterName::None;
    std::shared_ptr<Engine::UI::Image> icon;
    std::shared_ptr<BoosterCounter> counter;
    BoosterIconsDict boosterIcons;
    float cooldownSec = 2.5f;
    std::shared_ptr<Engine::UI::Button> button;

    void SetupButton();
    void SetCounter(std::int32_t count);
    void Click();

    // "Name=sprite;Name=sprite" as authored.
    static BoosterIconsDict ParseIcons(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Cooldown();
    void OnLevelWillStart(const Events::Level_WillStart& e);
    void OnCountChange(const Events::Booster_CountChange& e);
    void OnPreSpend(const Events::Booster_PreSpend& e);
    void OnPostSpend(const Events::Booster_PostSpend& e);
    void ShowIcon(bool shown);

    bool coolingDown = false;
};

} // namespace Quarvel::UI
