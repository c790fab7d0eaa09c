#pragma once

#include "engine/Math.h"
#include "engine/ui/UITypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {

class Graphic;

enum class DrawKind { Image, Text };

// One graphic as the renderer draws it. Positions are world units (screen pixels).
struct DrawItem {
    const Graphic* Source = nullptr;
    std::string Path; // of the graphic's object
    DrawKind Kind = DrawKind::Image;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Corners{};
    Rect Bounds;
    // The graphic's colour with the alpha of its canvas groups.
    Engine::Color Color;
    // The intersection of the clipping rectangles above the graphic, if any.
    std::optional<Rect> Clip;
    int SortingLayer = 0;
    int SortingOrder = 0;

    // Images.
    std::string Sprite;
    ImageType Type = ImageType::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1.0f;
    int FillOrigin = 0;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    // The filled part as a polygon (a fan from its first point) when the image is filled.
    std::vector<Vector2> FillPolygon;
    // Ellipses cut out of the image (the boxes' world corners), for images cut by hole masks.
    std::vector<std::array<Vector2, 4>> Holes;

    // Texts.
    std::string Text;
    int FontSize = 0;
    std::string Font;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    float LineSpacing = 1.0f;
};

} // namespace Engine::UI
