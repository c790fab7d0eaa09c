#pragma once

#include "engine/Math.h"
#include "engine/ui/UITypes.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

// How much of a sprite's shape is drawn (the interface's filled images).
enum class ShapeFill { None, Horizontal, Vertical, Radial360, Polygon };
using UI::TextAnchor;

// One thing to draw, in screen pixels with the origin at the bottom left. The map and every
// canvas append their commands in draw order; a renderer draws them front to back as listed.
struct DrawCommand {
    enum class Kind { Sprite, Text, PushClip, PopClip };
    Kind Type = Kind::Sprite;

    // Corners of the drawn rectangle: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Corners{};
    Color Tint = Color::White();

    // Sprite
    std::string SpriteName;
    bool Sliced = false;
    ShapeFill Fill = ShapeFill::None;
    float FillAmount = 1.0f;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin = 0;
    bool FillClockwise = true;
    // ShapeFill::Polygon: the filled part in screen pixels, drawn flat in the sprite's colour.
    std::vector<Vector2> FillPolygon;

    // Text
    std::string Text;
    float FontSize = 24.0f;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool Bold = false;

    // PushClip: the clip rectangle (also in screen pixels)
    Rect Clip;

    Rect Bounds() const {
        float minX = Corners[0].x, maxX = Corners[0].x, minY = Corners[0].y, maxY = Corners[0].y;
        for (const auto& c : Corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

struct DrawList {
    std::vector<DrawCommand> Commands;
    Color Background = Color::FromRgba8(40, 44, 52);

    void Clear() { Commands.clear(); }
    static std::array<Vector2, 4> CornersOf(const Rect& r) {
        return {Vector2{r.x, r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}, Vector2{r.XMax(), r.y}};
    }
};

// Something that adds commands to the frame's draw list (the map, the canvases).
class IDrawSource {
public:
    virtual ~IDrawSource() = default;
    // Lower layers draw first.
    virtual int DrawLayer() const { return 0; }
    virtual void CollectDrawCommands(DrawList& list, Vector2 screenSize) = 0;
};

} // namespace Engine
