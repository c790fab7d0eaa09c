/*
 * Declares a window whose two public Show methods select what Buy will sell, with the selection
 * and the life price kept privately between the call and the click.
 */
#pragma once

#include "core/config/defs/BoostersDefs.h"
#include "meta/PriceInfo.h"
#include "ui/AWindow.h"

#include <memory>
#include <optional>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::UI {

// Sells one life, or a pack of one booster, for crystals.
class AdditionalWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Text> title;
    std::shared_ptr<Engine::UI::Text> description;
    std::shared_ptr<Engine::UI::Button> buyBtn;
    std::shared_ptr<Engine::UI::Text> amountText;
    std::shared_ptr<Engine::UI::Image> boostersPlace;
    std::shared_ptr<Engine::UI::Text> boostCountText;
    // Active when a life is on sale, while boostersPlace is active for a booster; each Show method
    // switches both.
    std::shared_ptr<Engine::GameObject> livePlace;
    std::shared_ptr<Engine::GameObject> adButton;

    void ShowOneLive();
    void ShowBooster(Core::State::BoosterName booster);
    void HandleLifeAdFinished();
    void Buy();

    const std::optional<Core::State::BoosterInfo>& Booster() const { return boosterInfo; }

protected:
    void Start() override;

private:
    void Hide();
    // Holds a copy of the definition being sold. Empty means that Buy sells a life.
    std::optional<Core::State::BoosterInfo> boosterInfo;
    // Replaced when ShowOneLive finds definitions.
    Core::State::PriceInfo oneLivePrice{0, 10};
};

} // namespace Quarvel::UI
