#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Engine::UI {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    // Blending in log space keeps a 2x wider and 2x shorter screen at scale 1 for a match of 0.5.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _matchWidthOrHeight));
}

} // namespace Engine::UI
