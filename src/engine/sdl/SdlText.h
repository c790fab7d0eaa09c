#pragma once

#include "engine/Math.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Engine::Sdl {

// The UI font, found through fontconfig unless a setting ($QUARVEL_FONT) names a file.
std::optional<std::filesystem::path> FindUiFont(const std::string& family = "DejaVu Sans");

// Fonts by size and rendered text textures, cached; the cache is bounded.
class SdlText {
public:
    explicit SdlText(std::filesystem::path fontFile);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool Ok() const { return _ok; }
    TTF_Font* Font(int pixelSize, bool bold);
    // Size in pixels of a text laid out within a width (0: one line per paragraph).
    Vector2 Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth);
    // A white texture of the text (tinted when drawn); null for empty text. Lines that wrap are
    // aligned within the wrap width: 0 left, 1 centre, 2 right.
    SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& text, int pixelSize, bool bold, int wrapWidth, int& w, int& h, int align = 0);

private:
    struct Entry {
        SDL_Texture* Texture;
        int W, H;
        std::list<std::string>::iterator Age;
    };
    std::filesystem::path _file;
    bool _ok = false;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<std::string, Entry> _textures;
    std::list<std::string> _ages;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace Engine::Sdl
