#pragma once

#include "engine/ui/LayoutGroup.h"

#include <map>
#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace Quarvel::Utils {

// Places a panel's children on the upper half of an ellipse around the panel's centre: 90
// degrees is straight above it, smaller angles to the left, larger ones to the right. This one
// spreads any number of children evenly.
class SemiEllipseLayout : public Engine::UI::LayoutGroup {
public:
    QUARVEL_UI_CLONEABLE(SemiEllipseLayout)

    float SemiMajorAxis = 0.0f;
    float SemiMinorAxis = 0.0f;

    void CalculateRadial();

    void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    // Places one child at the angle (degrees) of the ellipse with the given half-axes.
    static void PlaceChild(Engine::UI::DrivenRectTransformTracker& tracker, const Engine::Object* driver, Engine::UI::RectTransform& child,
                           float semiMajorAxis, float semiMinorAxis, float degrees);

protected:
    void OnEnable() override { CalculateRadial(); }
};

// The same placement with a fixed table of angles for one to five children; more children keep
// their positions.
class ManualSemiEllipseLayout : public Engine::UI::LayoutGroup {
public:
    QUARVEL_UI_CLONEABLE(ManualSemiEllipseLayout)

    ManualSemiEllipseLayout();

    float SemiMajorAxis = 0.0f;
    float SemiMinorAxis = 0.0f;

    void CalculateRadial();

    void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    const std::map<int, std::vector<float>>& Angles() const { return angles; }

protected:
    void OnEnable() override { CalculateRadial(); }

private:
    std::map<int, std::vector<float>> angles;
};

} // namespace Quarvel::Utils
