#pragma once

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Quarvel::Tutorials {

// An interface graphic that draws nothing and catches every tap on its rectangle except those
// inside its holes, which pass to whatever lies below (the guided step's target). Holes are in
// its local coordinates. World units of the interface are screen pixels, so the canvas camera of
// the original design is the identity here.
class GraphicRaycastsBlocker : public Engine::UI::Graphic {
public:
    QUARVEL_UI_CLONEABLE(GraphicRaycastsBlocker)

    std::vector<Engine::Rect> ellipseHoles;
    std::vector<Engine::Rect> rectHoles;

    bool IgnoreHoles() const { return _ignoreHoles; }
    void SetIgnoreHoles(bool value) { _ignoreHoles = value; }

    void AddLocalHoleRect(const Engine::Rect& rect) { rectHoles.push_back(rect); }
    void AddLocalHoleRect(Engine::Vector2 center, Engine::Vector2 size) { rectHoles.push_back(FromCenter(center, size)); }
    void AddLocalHoleEllipse(const Engine::Rect& rect) { ellipseHoles.push_back(rect); }
    void AddLocalHoleEllipse(Engine::Vector2 center, Engine::Vector2 size) { ellipseHoles.push_back(FromCenter(center, size)); }
    // A world centre and size: the centre becomes a local point of the rectangle, the size is
    // divided by the blocker's world scale per axis (an axis of scale 0 keeps the size).
    void AddWorldHoleRect(Engine::Vector3 worldCenter, Engine::Vector2 size);
    void AddWorldHoleEllipse(Engine::Vector3 worldCenter, Engine::Vector2 size);
    void ClearAllHoles() {
        ellipseHoles.clear();
        rectHoles.clear();
    }

    // True (blocked) unless the point lies in a hole.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override;
    bool DrawsSomething() const override { return false; }

    // Whether a local point lies in the ellipse inscribed in the rectangle, rim included. A
    // rectangle without width or height (or with a coordinate that is not finite) holds nothing.
    static bool InEllipse(const Engine::Rect& ellipse, Engine::Vector2 point);
    static bool InRect(const Engine::Rect& rect, Engine::Vector2 point);

private:
    static Engine::Rect FromCenter(Engine::Vector2 center, Engine::Vector2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    bool WorldToLocal(Engine::Vector3 worldCenter, Engine::Vector2 size, Engine::Vector2& center, Engine::Vector2& localSize) const;

    bool _ignoreHoles = false;
};

} // namespace Quarvel::Tutorials
