#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>

namespace Engine {
class LocalizationParamsManager;
}
namespace Engine::UI {
class RectTransform;
}

namespace Quarvel::UI {

class TooltipScript;
class RichTextSpriteClickHandler;

// Base of the components that open a tooltip: the term and parameters it shows, the blueprint
// it is built from, and the one tooltip of this opener while it exists.
class TooltipSummonerBase : public Engine::Component {
public:
    static constexpr const char* DefaultResourcePath = "UserInterface/Blueprints/CommonBlueprints/Tooltip";

    std::string localeKey;
    std::shared_ptr<Engine::LocalizationParamsManager> localeParams;
    std::string resourcePath = DefaultResourcePath;

    void SetTooltip(const std::string& term, std::shared_ptr<Engine::LocalizationParamsManager> parameters);
    // Also rewrites the open tooltip's text at once.
    void ForceUpdateText(const std::string& term, std::shared_ptr<Engine::LocalizationParamsManager> parameters);
    // Nothing while this opener's tooltip still exists (also while it fades out).
    void ShowTooltip(const Engine::UI::RectTransform& target);
    void ShowTooltip(Engine::Rect target);
    void ManualShowTooltip();

    // The open tooltip's object, or null.
    std::shared_ptr<Engine::GameObject> Tooltip() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<TooltipScript> Create();

    std::weak_ptr<Engine::GameObject> tooltip;
};

// Opens its tooltip when tapped.
class TooltipSummoner final : public TooltipSummonerBase, public Engine::UI::IPointerClickHandler {
public:
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
};

// Opens its tooltip over the inline sprite that the click handler on its object reports.
class RichTextSpriteTooltipSummoner final : public TooltipSummonerBase {
protected:
    void Awake() override;
};

} // namespace Quarvel::UI
