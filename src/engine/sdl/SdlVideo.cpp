/*
 * Opens SDL's video side as a window or as an off-screen surface, turns its events into callbacks
 * and saves frames as PNG files. Open has to succeed before there is a renderer to draw with. A
 * non-null surface marks the off-screen mode, and Present and SaveScreenshot choose their path by
 * it. Whatever Open managed to create before a failure stays in the members, and the destructor
 * releases it.
 */
#include "engine/sdl/SdlVideo.h"

#include <SDL_image.h>

#include <cstdlib>

namespace Engine::Sdl {

SdlVideo::~SdlVideo() {
    // The renderer goes first, as it draws onto the surface or window freed after it. The
    // subsystem is quit last, and just when Open started it, because SDL counts its starts.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlVideo::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A driver without a screen rules out a window even when a display is set. The rest looks at
    // the environment alone and opens no connection.
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool SdlVideo::Open(const Options& options, std::string& error) {
    // The driver is picked during initialisation, so the hint has to come before it. A driver
    // named in the environment keeps precedence.
    if (options.Offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video cannot start: ") + SDL_GetError();
        return false;
    }
    _initialised = true;
    if (options.Offscreen) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, options.Width, options.Height, 32, SDL_PIXELFORMAT_RGBA32);
        if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
        // Covers both failures: without a surface the renderer was never created and is still
        // null.
        if (!_renderer) {
            error = std::string("SDL software renderer cannot start: ") + SDL_GetError();
            return false;
        }
        return true;
    }
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width, options.Height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = std::string("SDL window cannot open: ") + SDL_GetError();
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Where no accelerated renderer with vsync is to be had, SDL's software renderer takes over.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        error = std::string("SDL renderer cannot start: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Size in renderer pixels, which may exceed the window's own size on high-density screens; zero by
// zero before there is a renderer.
Vector2 SdlVideo::Size() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlVideo::PumpEvents(const InputCallbacks& callbacks) {
    const float height = Size().y;
    auto point = [&](int x, int y) {
        // Window coordinates may differ from renderer pixels on high-density screens.
        float scaleX = 1.0f, scaleY = 1.0f;
        if (_window) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(_window, &ww, &wh);
            const Vector2 size = Size();
            if (ww > 0 && wh > 0) {
                scaleX = size.x / static_cast<float>(ww);
                scaleY = size.y / static_cast<float>(wh);
            }
        }
        // SDL counts y downwards from the top, so it is flipped here. With a 1280x720 window and a
        // 2560x1440 renderer, (100, 50) is scaled to (200, 100) and becomes (200, 1340).
        return Vector2{static_cast<float>(x) * scaleX, height - static_cast<float>(y) * scaleY};
    };
    SDL_Event event;
    // Drains the queue, running the callbacks on the calling thread. Each callback is tested
    // first, because calling an empty std::function throws.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            if (callbacks.Quit) callbacks.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && callbacks.PointerDown) callbacks.PointerDown(point(event.button.x, event.button.y));
            // The mouse's first side button means Back, like Escape and the Android back key
            // below.
            if (event.button.button == SDL_BUTTON_X1 && callbacks.Back) callbacks.Back();
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && callbacks.PointerUp) callbacks.PointerUp(point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (callbacks.PointerMove) callbacks.PointerMove(point(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key goes back one step and not many.
            if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) && !event.key.repeat && callbacks.Back)
                callbacks.Back();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && callbacks.Focus) callbacks.Focus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && callbacks.Focus) callbacks.Focus(false);
            break;
        default:
            break;
        }
    }
}

// Off screen there is nothing to show, as the drawing already lands in the surface.
void SdlVideo::Present() {
    if (_renderer && !_surface) SDL_RenderPresent(_renderer);
}

// Off screen the surface itself is saved; for a window the pixels are first read into a temporary
// one. SDL leaves the back buffer undefined after presenting, so a window's frame should be
// captured before Present.
bool SdlVideo::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!_renderer) {
        error = "no renderer";
        return false;
    }
    SDL_Surface* shot = _surface;
    SDL_Surface* read = nullptr;
    if (!shot) {
        const Vector2 size = Size();
        read = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGBA32);
        if (!read || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels, read->pitch) != 0) {
            error = std::string("cannot read the frame: ") + SDL_GetError();
            if (read) SDL_FreeSurface(read);
            return false;
        }
        shot = read;
    } else {
        // The renderer may still hold queued draw commands; flushing makes the surface complete
        // before it is written.
        SDL_RenderFlush(_renderer);
    }
    const bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) error = std::string("cannot write the PNG: ") + IMG_GetError();
    // Just the temporary copy is freed; the off-screen surface stays with the object.
    if (read) SDL_FreeSurface(read);
    return ok;
}

} // namespace Engine::Sdl
