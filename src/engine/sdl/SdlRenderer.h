#pragma once

#include "engine/DrawList.h"
#include "engine/resources/SpriteLibrary.h"
#include "engine/sdl/SdlText.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Sdl {

// Draws a frame's draw list: sprites as coloured shapes (or image textures) through
// SDL_RenderGeometry, text through SDL2_ttf, clipping for scroll views.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlText> text);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list);
    Vector2 OutputSize() const;

private:
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void FillPolygon(const std::vector<Vector2>& points, Color color, SDL_Texture* texture = nullptr, const std::vector<Vector2>* uvs = nullptr);
    void StrokePolygon(const std::vector<Vector2>& points, Color color, float width);
    SDL_Texture* ImageTexture(const std::string& file);
    SDL_FPoint ToSdl(Vector2 p) const;
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    SDL_Renderer* _renderer;
    std::shared_ptr<SdlText> _text;
    std::map<std::string, SDL_Texture*> _images;
    std::vector<SDL_Rect> _clips;
    float _height = 0.0f;
    bool _software = false;
};

// The shape of a sprite in the unit square (0..1, origin bottom left), as a polygon around its
// centre. Headless code may use it too; it does not touch SDL.
std::vector<Vector2> SpriteOutline(const Sprite& sprite, Vector2 pixelSize, bool sliced);
// The part of a unit-square polygon that a fill amount keeps.
std::vector<Vector2> ApplyFill(const std::vector<Vector2>& outline, ShapeFill method, float amount, int origin, bool clockwise);

} // namespace Engine::Sdl
