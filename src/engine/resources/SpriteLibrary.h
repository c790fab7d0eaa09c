#pragma once

#include "engine/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Diamond, Polygon, Image };

// How a sprite looks: a simple shape in colours, or an image file. Points of a polygon are in
// the unit square (0..1, origin bottom left) and scale with the drawn rectangle.
struct Sprite {
    std::string Name;
    SpriteShape Shape = SpriteShape::Rect;
    Color Fill = Color::White();
    std::optional<Color> Outline;
    float OutlineWidth = 2.0f;
    float CornerRadius = 0.2f; // of the smaller side, for rounded rectangles
    Vector2 Size{64, 64};      // native size in pixels
    // Nine-slice borders in pixels: left, bottom, right, top.
    float Border[4] = {0, 0, 0, 0};
    std::vector<Vector2> Points;
    std::string ImageFile; // relative to the assets folder
    bool Placeholder = false;
};

// The sprites of the game, read from the JSON manifests under assets/Sprites. A name that is not
// there gives a generated placeholder and one warning.
class SpriteLibrary {
public:
    static SpriteLibrary& Instance();

    // Reads every manifest under assets/Sprites; errors name the manifest and the sprite.
    void LoadAll();
    // Adds the sprites of one manifest text (a JSON object {"sprites": [...]}) .
    void AddManifest(std::string_view json, std::string_view origin);

    const Sprite& Get(std::string_view name);
    bool Contains(std::string_view name) const;
    std::size_t Count() const { return _sprites.size(); }

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, Sprite, std::less<>> _placeholders;
    bool _loaded = false;
};

} // namespace Engine
