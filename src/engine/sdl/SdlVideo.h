#pragma once

#include "engine/Math.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Engine::Sdl {

// What the window's events mean to the game.
struct InputCallbacks {
    std::function<void(Vector2)> PointerDown;
    std::function<void(Vector2)> PointerMove;
    std::function<void(Vector2)> PointerUp;
    std::function<void()> Back;
    std::function<void(bool)> Focus;
    std::function<void()> Quit;
};

// The SDL video side: a resizable window with an accelerated or software renderer, or, with
// no display at all, a software renderer drawing onto a surface for screenshots.
class SdlVideo {
public:
    struct Options {
        std::string Title = "Quarvel";
        int Width = 1280;
        int Height = 720;
        bool Offscreen = false;
    };

    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // False with a message when the video side cannot start (no display for a window).
    bool Open(const Options& options, std::string& error);
    // True when a window could be opened here (a display is reachable).
    static bool DisplayAvailable();

    SDL_Renderer* Renderer() const { return _renderer; }
    Vector2 Size() const;
    bool Offscreen() const { return _surface != nullptr; }

    // Pointer positions reach the callbacks in pixels with the origin at the bottom left.
    void PumpEvents(const InputCallbacks& callbacks);
    void Present();
    // Writes what was last drawn as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _initialised = false;
};

} // namespace Engine::Sdl
