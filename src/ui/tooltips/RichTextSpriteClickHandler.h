#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

// Finds taps on the inline sprite of one sprite set in the rich text of its label and reports
// the sprite's rectangle (centre and size, in canvas units).
class RichTextSpriteClickHandler final : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    std::string target;
    // A margin around the sprite that still counts as the sprite, in unscaled pixels.
    Engine::Vector2 clickZoneOffsetPx;

    Engine::UI::UIEvent<Engine::Rect> OnClick;

    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // The rectangle a tap at the screen point hits; none off the sprite or without one.
    std::optional<Engine::Rect> SpriteRectAt(Engine::Vector2 screenPoint);
    int ElementIndex() const { return elementIndex; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::UI::Text> label;
    int elementIndex = -1;
};

} // namespace Quarvel::UI
