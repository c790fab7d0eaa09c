#pragma once

#include "engine/Math.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Scales a root canvas with the screen: with a reference resolution the interface is authored
// for one screen size and keeps its proportions on others.
class CanvasScaler final : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    QUARVEL_UI_CLONEABLE(CanvasScaler)

    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) {
        _uiScaleMode = mode;
        LayoutRebuilder::MarkLayoutDirty();
    }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value) {
        _referenceResolution = value;
        LayoutRebuilder::MarkLayoutDirty();
    }
    // 0 matches the width, 1 the height, between blends them logarithmically.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) {
        _matchWidthOrHeight = Mathf::Clamp01(value);
        LayoutRebuilder::MarkLayoutDirty();
    }
    float ConstantScaleFactor() const { return _scaleFactor; }
    void SetConstantScaleFactor(float value) {
        _scaleFactor = value;
        LayoutRebuilder::MarkLayoutDirty();
    }

    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
};

} // namespace Engine::UI
