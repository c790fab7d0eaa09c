/*
 * Finds a font file, opens it at the sizes asked for and turns strings into textures, keeping both
 * for reuse. Measure and Texture go through Font, which opens a size and style on first use.
 * Rendered textures sit in a map, with a list of their keys in order of use that decides which one
 * goes when the map is full. The cache owns what it returns: a later Texture call may destroy a
 * texture by eviction or by a change of renderer.
 */
#include "engine/sdl/SdlText.h"

#include "engine/Log.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace Engine::Sdl {

std::optional<std::filesystem::path> FindUiFont(const std::string& family) {
    // A set but unusable path only warns, and the search goes on with fontconfig.
    if (const char* setting = std::getenv("QUARVEL_FONT"); setting && *setting) {
        if (std::filesystem::is_regular_file(setting)) return std::filesystem::path(setting);
        Log::Warning("FindUiFont() QUARVEL_FONT names no file: '{}'", setting);
    }
    std::optional<std::filesystem::path> found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    // Substitution fills in the pattern before matching. FcFontMatch returns the nearest font, so
    // the file may belong to another family than the one asked for.
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into a path before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) found = std::filesystem::path(reinterpret_cast<char*>(file));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

SdlText::SdlText(std::filesystem::path fontFile) : _file(std::move(fontFile)) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error("SdlText() TTF_Init failed: {}", TTF_GetError());
        return;
    }
    // Opening one size up front shows whether the file is usable as a font; the handle stays
    // cached.
    _ok = Font(24, false) != nullptr;
}

SdlText::~SdlText() {
    for (auto& [key, entry] : _textures) SDL_DestroyTexture(entry.Texture);
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
    // Sizes outside the range share the entry of the nearest bound: 2 opens as 4.
    pixelSize = std::clamp(pixelSize, 4, 256);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_file.c_str(), pixelSize);
    if (!font) {
        Log::Error("SdlText.Font() cannot open '{}': {}", _file.string(), TTF_GetError());
        return nullptr;
    }
    // The style is set on the handle itself, so bold and regular need separate handles even at one
    // size.
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    _fonts[key] = font;
    return font;
}

Vector2 SdlText::Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || text.empty()) return {};
    // Renders the text just to read the surface's size. Nothing is cached here, so each call pays
    // for a full render.
    SDL_Surface* surface = wrapWidth > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth))
                               : TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    const Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

SDL_Texture* SdlText::Texture(SDL_Renderer* renderer, const std::string& text, int pixelSize, bool bold, int wrapWidth, int& w, int& h, int align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    // A text that fits on one line is not wrapped, so its own width places it.
    if (wrapWidth > 0 && text.find('\n') == std::string::npos) {
        int single = 0, height = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &single, &height) == 0 && single <= wrapWidth) wrapWidth = 0;
    }
    // Textures belong to the renderer that made them, so another renderer starts with an empty
    // cache.
    if (renderer != _renderer) {
        for (auto& [key, entry] : _textures) SDL_DestroyTexture(entry.Texture);
        _textures.clear();
        _ages.clear();
        _renderer = renderer;
    }
    // Everything that changes the pixels is in the key, with the text last. "Play" at 24, regular,
    // centred, and narrower than its wrap width of 300 gives "24r0a1|Play", so it is shared by
    // every width it fits.
    const std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" + std::to_string(align) + "|" + text;
    if (auto it = _textures.find(key); it != _textures.end()) {
        // Moves the key to the newest end. Splicing keeps the stored iterator valid.
        _ages.splice(_ages.end(), _ages, it->second.Age);
        w = it->second.W;
        h = it->second.H;
        return it->second.Texture;
    }
    // The handle is shared by all alignments, so the alignment is set again before each render.
    TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                                         : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    constexpr std::size_t limit = 512;
    // With 512 entries held, a new text first evicts the least recently used one. Map and list
    // must hold the same keys, or this lookup finds nothing to erase.
    if (_textures.size() >= limit) {
        auto oldest = _textures.find(_ages.front());
        SDL_DestroyTexture(oldest->second.Texture);
        _textures.erase(oldest);
        _ages.pop_front();
    }
    // The key goes into the list first, so that the entry can store an iterator to it.
    _ages.push_back(key);
    _textures[key] = Entry{texture, w, h, std::prev(_ages.end())};
    return texture;
}

} // namespace Engine::Sdl
