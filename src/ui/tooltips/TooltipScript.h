#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/motion/Tween.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class LocalizationParamsManager;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

// Puts a term on the tooltip's label and, when asked, fits the box around the text.
class TooltipTextController {
public:
    TooltipTextController(std::shared_ptr<Engine::UI::Text> label, std::shared_ptr<Engine::UI::RectTransform> labelBg);

    // A quarter of the screen's width in canvas units, taken when the controller is made.
    float MaxTextWidth() const { return maxTextWidth; }
    void SetText(const std::string& term, Engine::LocalizationParamsManager* parameters);
    // The box takes the text's size within MaxTextWidth and keeps its margins around it.
    void FitBox();

private:
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<Engine::UI::RectTransform> labelBg;
    float maxTextWidth = 0.0f;
};

// A speech box with an arrow pointing at a target; it fades in, and fades out and goes at the
// next touch anywhere. Fades run on unscaled time.
class TooltipScript final : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<Engine::UI::RectTransform> arrow;
    std::shared_ptr<Engine::UI::RectTransform> body;
    float arrowOffset = 6.0f;
    bool usePrefferedSize = false;

    // The target's anchor point and size, turned into canvas units.
    void Show(const Engine::UI::RectTransform& target, const std::string& term, Engine::LocalizationParamsManager* parameters);
    // The target's anchor point and size in canvas units.
    void Show(Engine::Rect target, const std::string& term, Engine::LocalizationParamsManager* parameters);
    void AnimateShow();
    void AnimateHide();
    void SetText(const std::string& term, Engine::LocalizationParamsManager* parameters);

    Engine::Rect TargetCoords() const { return targetCoordsScreenSpace; }
    bool IsHiding() const { return hiding; }
    bool Below() const { return below; }

    // The scale factor of the canvas an element is drawn on (1 without one).
    static float ScaleFactorOf(const Engine::GameObject* object);

protected:
    void Update() override;
    void OnDisable() override;

private:
    TooltipTextController& TextController();
    void Fade(float alpha, bool destroyAfter);

    std::shared_ptr<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Rect targetCoordsScreenSpace;
    std::unique_ptr<TooltipTextController> textController;
    Engine::Motion::TweenPtr sequence;
    std::int64_t shownFrame = -1;
    bool openedByTouch = false;
    bool hiding = false;
    bool below = false;
};

} // namespace Quarvel::UI
