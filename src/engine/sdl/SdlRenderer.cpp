/*
 * Turns a draw list into SDL calls, one command at a time and in list order. A sprite starts as a
 * polygon in the unit square, is cut down by its fill, mapped onto the command's four corners and
 * sent out as a triangle fan, with optional strokes on top. Engine coordinates have y pointing up
 * and SDL's point down, so Draw() stores the output height first and the later steps flip against
 * it. Clip rectangles form a stack that lasts for one frame, while image textures stay cached
 * until the renderer object is destroyed.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_image.h>

#include <cmath>

namespace Engine::Sdl {

namespace {

// Out-of-range components are clamped before rounding, so they cannot wrap in the 8-bit channel;
// 0.5 gives 127.5 and rounds to 128.
SDL_Color ToColor(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Keeps the side of the polygon where keep(point) >= 0 (Sutherland-Hodgman against one line).
template <typename Side>
std::vector<Vector2> ClipBy(const std::vector<Vector2>& polygon, Side side) {
    std::vector<Vector2> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % n];
        const float da = side(a);
        const float db = side(b);
        // A point exactly on the line counts as inside.
        if (da >= 0) out.push_back(a);
        // The edge crosses the line, so the point of crossing is added. With da = 0.3 and db =
        // -0.1 it lies 0.3 / 0.4 = 0.75 of the way from a to b. The signs differ here, so the
        // divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) out.push_back(Vector2::LerpUnclamped(a, b, da / (da - db)));
    }
    return out;
}

// Distance from the centre to the outline along a direction (the shapes are star-shaped around it).
float RayToOutline(const std::vector<Vector2>& outline, Vector2 centre, Vector2 direction) {
    float best = 0.0f;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i] - centre;
        const Vector2 e = outline[(i + 1) % n] - outline[i];
        const float denom = direction.x * e.y - direction.y * e.x;
        // An edge parallel to the ray has no single crossing and would divide by almost zero.
        if (std::fabs(denom) < 1e-9f) continue;
        // Solves direction * t = a + e * s with cross products: t is the distance along the unit
        // direction, s the position along the edge from 0 to 1.
        const float t = (a.x * e.y - a.y * e.x) / denom;
        const float s = (a.x * direction.y - a.y * direction.x) / denom;
        // The small slack on s lets a ray through a corner hit an adjoining edge despite rounding.
        // The farthest hit wins, and 0 is returned when nothing is hit.
        if (t > 0 && s >= -1e-5f && s <= 1.0f + 1e-5f) best = std::max(best, t);
    }
    return best;
}

} // namespace

std::vector<Vector2> SpriteOutline(const Sprite& sprite, Vector2 pixelSize, bool sliced) {
    std::vector<Vector2> points;
    switch (sprite.Shape) {
    case SpriteShape::Circle:
        // Forty points, 9 degrees apart, running counter-clockwise from the right.
        for (int i = 0; i < 40; ++i) {
            const float a = static_cast<float>(i) / 40.0f * 2.0f * Mathf::Pi;
            points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        break;
    case SpriteShape::Diamond:
        points = {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
        break;
    case SpriteShape::Polygon:
        points = sprite.Points;
        break;
    case SpriteShape::RoundedRect: {
        // At least one pixel, so that the divisions by w and h below are valid for an empty
        // rectangle.
        const float w = std::max(pixelSize.x, 1.0f);
        const float h = std::max(pixelSize.y, 1.0f);
        // CornerRadius is a fraction of the shorter side, while a sliced sprite's border is used
        // as a pixel radius directly.
        float radius = sprite.CornerRadius * std::min(w, h);
        if (sliced && sprite.Border[0] > 0) radius = sprite.Border[0];
        // Capped at half the shorter side so opposite corners cannot overlap. In a 100 x 40 box a
        // radius of 30 becomes 20, giving rx = 0.2 and ry = 0.5: unequal in the unit square, but
        // round once stretched to the box.
        radius = std::min(radius, std::min(w, h) / 2);
        const float rx = radius / w;
        const float ry = radius / h;
        const Vector2 centres[4] = {{1 - rx, ry}, {1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}};
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= 6; ++step) {
                // Each corner is a quarter turn in 15 degree steps. Corner 0, lower right, runs
                // from -90 to 0 degrees and corner 1 from 0 to 90, so the 28 points go round
                // counter-clockwise in one sequence.
                const float a = (static_cast<float>(corner) * 90.0f - 90.0f + static_cast<float>(step) * 15.0f) * Mathf::Deg2Rad;
                points.push_back({centres[corner].x + rx * std::cos(a), centres[corner].y + ry * std::sin(a)});
            }
        }
        break;
    }
    case SpriteShape::Rect:
    case SpriteShape::Image:
        points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        break;
    }
    return points;
}

std::vector<Vector2> ApplyFill(const std::vector<Vector2>& outline, ShapeFill method, float amount, int origin, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    switch (method) {
    case ShapeFill::None:
        return outline;
    case ShapeFill::Horizontal:
        // Origin 0 fills from the left, other values from the right: an amount of 0.3 keeps x up
        // to 0.3 or x from 0.7. The vertical case does the same from the bottom or the top.
        return origin == 0 ? ClipBy(outline, [&](Vector2 p) { return amount - p.x; })
                           : ClipBy(outline, [&](Vector2 p) { return p.x - (1 - amount); });
    case ShapeFill::Vertical:
        return origin == 0 ? ClipBy(outline, [&](Vector2 p) { return amount - p.y; })
                           : ClipBy(outline, [&](Vector2 p) { return p.y - (1 - amount); });
    case ShapeFill::Polygon:
        return outline; // drawn from the command's own polygon
    case ShapeFill::Radial360: {
        if (amount >= 1.0f) return outline;
        // An empty polygon makes DrawSprite() return without drawing.
        if (amount <= 0.0f) return {};
        const Vector2 centre{0.5f, 0.5f};
        // Start angle by origin: bottom, right, top, left.
        const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        const float start = starts[std::clamp(origin, 0, 3)] * Mathf::Deg2Rad;
        // Angles grow counter-clockwise with y pointing up, so clockwise is a negative sweep.
        // Origin 2 with amount 0.25 clockwise goes from 90 to 0 degrees, the upper right quarter.
        const float sweep = amount * 2.0f * Mathf::Pi * (clockwise ? -1.0f : 1.0f);
        std::vector<Vector2> fan{centre};
        // Steps follow the amount, so slices keep a similar fineness: 0.25 gives 16 steps of about
        // 5.6 degrees. The minimum of 2 keeps tiny slices a valid polygon.
        const int steps = std::max(2, static_cast<int>(std::ceil(amount * 64)));
        for (int i = 0; i <= steps; ++i) {
            const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
            const Vector2 dir{std::cos(a), std::sin(a)};
            // Stretches each direction to the sprite's own edge, so the slice follows a circle, a
            // diamond or a rounded box alike.
            fan.push_back(centre + dir * RayToOutline(outline, centre, dir));
        }
        return fan;
    }
    }
    return outline;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlText> text) : _renderer(renderer), _text(std::move(text)) {
    // Geometry without a texture blends by the renderer's draw mode; without this, translucent
    // shapes would cover what lies beneath them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If the query fails the flag stays false and Geometry() submits whole batches.
    if (SDL_GetRendererInfo(_renderer, &info) == 0) _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (!_software) {
        SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
        return;
    }
    // The software renderer takes two triangles that share an edge for an axis-aligned
    // rectangle and fills that instead, so it gets one triangle at a time.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Looks up the three corners by index, which is why the call below passes no index list.
        const SDL_Vertex triangle[3] = {vertices[static_cast<std::size_t>(indices[i])], vertices[static_cast<std::size_t>(indices[i + 1])],
                                        vertices[static_cast<std::size_t>(indices[i + 2])]};
        SDL_RenderGeometry(_renderer, texture, triangle, 3, nullptr, 0);
    }
}

SdlRenderer::~SdlRenderer() {
    // Failed loads are cached as null and skipped. The SDL renderer is not destroyed here and has
    // to outlive this object, because destroying it frees its textures too.
    for (auto& [file, texture] : _images) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Flips y against the output height: at a height of 720, y = 700 becomes 20.
SDL_FPoint SdlRenderer::ToSdl(Vector2 p) const { return {p.x, _height - p.y}; }

void SdlRenderer::Draw(const DrawList& list) {
    // Read before any command, since clips, shapes and text flip y with it; reading it per frame
    // also follows window resizes.
    _height = OutputSize().y;
    const SDL_Color bg = ToColor(list.Background);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    // Drops clips that an earlier list pushed but did not pop.
    _clips.clear();
    for (const auto& command : list.Commands) {
        switch (command.Type) {
        case DrawCommand::Kind::Sprite:
            DrawSprite(command);
            break;
        case DrawCommand::Kind::Text:
            DrawText(command);
            break;
        case DrawCommand::Kind::PushClip: {
            // SDL wants the top edge, which is YMax here: at a height of 720, a clip from y = 100
            // to 300 starts at 420.
            SDL_Rect clip{static_cast<int>(std::floor(command.Clip.x)), static_cast<int>(std::floor(_height - command.Clip.YMax())),
                          static_cast<int>(std::ceil(command.Clip.width)), static_cast<int>(std::ceil(command.Clip.height))};
            if (!_clips.empty()) {
                SDL_Rect both{};
                // A nested clip can only shrink the one around it. Without overlap an empty
                // rectangle is still pushed, so the matching PopClip removes this entry and not
                // its parent's.
                if (!SDL_IntersectRect(&clip, &_clips.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
                clip = both;
            }
            _clips.push_back(clip);
            SDL_RenderSetClipRect(_renderer, &_clips.back());
            break;
        }
        case DrawCommand::Kind::PopClip:
            // A pop without a push is ignored; otherwise the enclosing clip applies again, or none
            // when the stack is empty.
            if (!_clips.empty()) _clips.pop_back();
            SDL_RenderSetClipRect(_renderer, _clips.empty() ? nullptr : &_clips.back());
            break;
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderer::DrawSprite(const DrawCommand& command) {
    const Sprite& sprite = SpriteLibrary::Instance().Get(command.SpriteName);
    // These points bypass the corner mapping below, so they must already be in the coordinates
    // ToSdl() expects. No outline or placeholder cross is drawn for them.
    if (command.Fill == ShapeFill::Polygon) {
        FillPolygon(command.FillPolygon, sprite.Fill * command.Tint);
        return;
    }
    const Rect bounds = command.Bounds();
    const auto& c = command.Corners; // bottom left, top left, top right, bottom right
    // Interpolates along the bottom and top edges by x, then between them by y, so rotated or
    // skewed corners work as well as upright ones.
    auto map = [&](Vector2 uv) {
        const Vector2 bottom = Vector2::LerpUnclamped(c[0], c[3], uv.x);
        const Vector2 top = Vector2::LerpUnclamped(c[1], c[2], uv.x);
        return Vector2::LerpUnclamped(bottom, top, uv.y);
    };
    // The size matters for rounded rectangles, whose corners depend on the box in pixels.
    const auto outline = SpriteOutline(sprite, bounds.Size(), command.Sliced);
    const auto filled = ApplyFill(outline, command.Fill, command.FillAmount, command.FillOrigin, command.FillClockwise);
    if (filled.size() < 3) return;
    std::vector<Vector2> screen;
    screen.reserve(filled.size());
    for (const auto& p : filled) screen.push_back(map(p));

    SDL_Texture* texture = sprite.Shape == SpriteShape::Image ? ImageTexture(sprite.ImageFile) : nullptr;
    if (texture) {
        // The unit-square points double as texture coordinates, so a half-filled image shows half
        // of the picture and not a squeezed whole. An image that fails to load falls through to
        // the sprite's fill colour.
        FillPolygon(screen, command.Tint, texture, &filled);
    } else {
        FillPolygon(screen, sprite.Fill * command.Tint);
    }
    // Skipped for filled sprites, where the stroke would also trace the cut edge. The outline
    // keeps its own colour and takes just the alpha from the tint.
    if (sprite.Outline && command.Fill == ShapeFill::None)
        StrokePolygon(screen, *sprite.Outline * Color(1, 1, 1, command.Tint.a), sprite.OutlineWidth);
    if (sprite.Placeholder) {
        // Two-point lists are stroked as open lines, so these calls draw the two diagonals of the
        // box.
        StrokePolygon({map({0, 0}), map({1, 1})}, Color::Black().WithAlpha(command.Tint.a), 1.0f);
        StrokePolygon({map({0, 1}), map({1, 0})}, Color::Black().WithAlpha(command.Tint.a), 1.0f);
    }
}

void SdlRenderer::FillPolygon(const std::vector<Vector2>& points, Color color, SDL_Texture* texture, const std::vector<Vector2>* uvs) {
    if (points.size() < 3) return;
    // A fan around the centroid: the shapes are star-shaped around it.
    Vector2 centre{};
    for (const auto& p : points) centre += p;
    // The plain average of the points, matched by the same average of the texture coordinates, so
    // the image does not shift at the hub.
    centre = centre / static_cast<float>(points.size());
    Vector2 centreUv{};
    if (uvs) {
        for (const auto& p : *uvs) centreUv += p;
        centreUv = centreUv / static_cast<float>(uvs->size());
    }
    const SDL_Color sdlColor = ToColor(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size() + 1);
    // Texture rows run downwards, so v is flipped: the top of the unit square, 1, reads row 0.
    auto vertex = [&](Vector2 p, Vector2 uv) { return SDL_Vertex{ToSdl(p), sdlColor, SDL_FPoint{uv.x, 1.0f - uv.y}}; };
    vertices.push_back(vertex(centre, centreUv));
    // When given, uvs must have one entry per point, in the same order.
    for (std::size_t i = 0; i < points.size(); ++i) vertices.push_back(vertex(points[i], uvs ? (*uvs)[i] : Vector2{}));
    std::vector<int> indices;
    indices.reserve(points.size() * 3);
    for (std::size_t i = 0; i < points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i + 1));
        // The remainder closes the fan: with four points the last triangle is 0, 4, 1.
        indices.push_back(static_cast<int>((i + 1) % points.size() + 1));
    }
    Geometry(texture, vertices, indices);
}

void SdlRenderer::StrokePolygon(const std::vector<Vector2>& points, Color color, float width) {
    const SDL_Color sdlColor = ToColor(color);
    const bool closed = points.size() > 2;
    // Two points make one edge, more make a closed loop. Callers must pass at least two: the size
    // is unsigned, so an empty list would wrap round here.
    const std::size_t edges = closed ? points.size() : points.size() - 1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < edges; ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 d = (b - a).Normalized();
        // Half the width at right angles to the edge, so the stroke straddles the line: a width of
        // 2 reaches 1 to each side.
        const Vector2 n = Vector2{-d.y, d.x} * (width / 2);
        // Each edge gets four vertices of its own, and its two triangles count from this offset.
        const int base = static_cast<int>(vertices.size());
        for (const Vector2 p : {a + n, b + n, b - n, a - n}) vertices.push_back({ToSdl(p), sdlColor, SDL_FPoint{0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (!vertices.empty()) Geometry(nullptr, vertices, indices);
}

SDL_Texture* SdlRenderer::ImageTexture(const std::string& file) {
    if (auto it = _images.find(file); it != _images.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const auto path = Resources::Root() / file;
    texture = IMG_LoadTexture(_renderer, path.c_str());
    if (!texture) Log::Warning("SdlRenderer.ImageTexture() cannot load '{}': {}", file, IMG_GetError());
    // A null is stored too, so a missing file is tried and reported once, not on each frame.
    _images[file] = texture;
    return texture;
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    if (!_text || !_text->Ok() || command.Text.empty()) return;
    const Rect bounds = command.Bounds();
    int w = 0, h = 0;
    // Boxes one unit wide or narrower pass 0 in place of a wrap width.
    const int wrap = bounds.width > 1 ? static_cast<int>(bounds.width) : 0;
    // Alignment counts row by row in threes: 5 gives column 2 and row 1, right and middle.
    const int column = static_cast<int>(command.Alignment) % 3; // left, centre, right
    const int row = static_cast<int>(command.Alignment) / 3;    // upper, middle, lower
    SDL_Texture* texture = _text->Texture(_renderer, command.Text, static_cast<int>(std::lround(command.FontSize)), command.Bold, wrap, w, h, column);
    if (!texture) return;
    const SDL_Color tint = ToColor(command.Tint);
    // The tint goes on as colour and alpha factors at draw time and is not among the arguments of
    // Texture().
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Places the text by its measured width: in a box from x = 100 to 300, text 80 wide starts at
    // 100, 160 or 220.
    const float x = column == 0 ? bounds.x : column == 1 ? bounds.Center().x - static_cast<float>(w) / 2 : bounds.XMax() - static_cast<float>(w);
    // The text's upper edge with y still pointing up; the next line flips it for SDL. Text taller
    // than its box spills over the side away from its alignment.
    const float top = row == 0 ? bounds.YMax() : row == 1 ? bounds.Center().y + static_cast<float>(h) / 2 : bounds.y + static_cast<float>(h);
    const SDL_FRect target{x, _height - top, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
}

} // namespace Engine::Sdl
