#pragma once

#ifdef QUARVEL_HAVE_SDL

#include <SDL.h>

namespace OverlayTest {

// A pixel of an RGBA32 surface, y counted from the bottom as the interface counts it.
inline Uint32 Pixel(SDL_Surface* s, int x, int yFromBottom) {
    const int y = s->h - 1 - yFromBottom;
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

inline void Rgb(SDL_Surface* s, Uint32 pixel, Uint8& r, Uint8& g, Uint8& b) {
    Uint8 a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
}

} // namespace OverlayTest

#endif
