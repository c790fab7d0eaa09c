/*
 * Places a panel's children on the upper half of an ellipse, from left to right in sibling order.
 * One layout spreads them evenly, the other takes its angles from a table keyed by the number of
 * children; both use PlaceChild for the position. Each run first clears the tracker and then
 * registers the rectangles it places.
 */
#include "core/components/SemiEllipseLayout.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Quarvel::Utils {

using Engine::GameObject;
using Engine::UI::DrivenProperties;
using Engine::UI::RectTransform;

namespace {
constexpr float DegreesToRadians = 0.017453292f;

// The children in sibling order as rectangles; logs and stops at the first child without one.
std::vector<std::shared_ptr<RectTransform>> RectChildrenOf(const GameObject& panel, const char* layout) {
    std::vector<std::shared_ptr<RectTransform>> result;
    for (auto& child : panel.Children()) {
        auto rect = child->GetComponent<RectTransform>();
        if (!rect) {
            Engine::Log::Error("{}.CalculateRadial: child '{}' is not a rectangle transform", layout, child->Path());
            break;
        }
        result.push_back(rect);
    }
    return result;
}
} // namespace

// 0 degrees is the left end, 90 the top and 180 the right end. With half axes of 200 and 100, 0
// degrees gives (-200, 0) and 90 degrees gives about (0, 100).
void SemiEllipseLayout::PlaceChild(Engine::UI::DrivenRectTransformTracker& tracker, const Engine::Object* driver, RectTransform& child,
                                   float semiMajorAxis, float semiMinorAxis, float degrees) {
    tracker.Add(driver, std::static_pointer_cast<RectTransform>(child.shared_from_this()),
                DrivenProperties::AnchoredPosition | DrivenProperties::Anchors | DrivenProperties::Pivot);
    const float radians = degrees * DegreesToRadians;
    // Centred anchors and pivot first, so that the local position lands in one pass.
    child.SetPivot({0.5f, 0.5f});
    child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child.SetLocalPosition({-semiMajorAxis * std::cos(radians), semiMinorAxis * std::sin(radians), 0.0f});
}

void SemiEllipseLayout::CalculateRadial() {
    // Cleared before the early return, so that an emptied panel keeps no rectangles from the last
    // run.
    _tracker.Clear();
    GameObject* panel = GetGameObject();
    if (!panel || panel->ChildCount() == 0) return;
    // One more gap than children keeps both ends of the arc free: three children get 180 / 4 = 45,
    // so they stand at 45, 90 and 135 degrees.
    const float step = 180.0f / static_cast<float>(panel->ChildCount() + 1);
    const auto children = RectChildrenOf(*panel, "SemiEllipseLayout");
    for (std::size_t i = 0; i < children.size(); ++i) {
        PlaceChild(_tracker, this, *children[i], SemiMajorAxis, SemiMinorAxis, step * static_cast<float>(i + 1));
    }
}

ManualSemiEllipseLayout::ManualSemiEllipseLayout()
    : angles{{1, {90}}, {2, {75, 105}}, {3, {65, 90, 115}}, {4, {55, 78, 102, 125}}, {5, {50, 71, 90, 109, 130}}} {}

void ManualSemiEllipseLayout::CalculateRadial() {
    _tracker.Clear();
    GameObject* panel = GetGameObject();
    if (!panel || panel->ChildCount() == 0) return;
    auto row = angles.find(static_cast<int>(panel->ChildCount()));
    // A count without a row, such as 6 with the default table, leaves the children where they are.
    if (row == angles.end()) return;
    const auto children = RectChildrenOf(*panel, "ManualSemiEllipseLayout");
    for (std::size_t i = 0; i < children.size() && i < row->second.size(); ++i) {
        SemiEllipseLayout::PlaceChild(_tracker, this, *children[i], SemiMajorAxis, SemiMinorAxis, row->second[i]);
    }
}

} // namespace Quarvel::Utils
