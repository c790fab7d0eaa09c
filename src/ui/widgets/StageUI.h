#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::UI {
class RectTransform;
}

namespace Quarvel::UI {

// On screens wider than the widest reference the level's side panels move inwards, so they
// stay within reach of the middle.
class StageUI final : public Engine::Component {
public:
    static constexpr float REFERENCE_SCREEN_HEIGHT = 1440.0f;
    static constexpr float MAX_REFERENCE_SCREEN_WIDTH = 2960.0f;

    std::shared_ptr<Engine::UI::RectTransform> rightPart;
    std::shared_ptr<Engine::UI::RectTransform> leftPart;

    // The inward shift of the side parts for a screen and a reference height; 0 up to the limit.
    static float SideShift(float screenWidth, float screenHeight, float referenceHeight);

protected:
    void Start() override;
};

} // namespace Quarvel::UI
