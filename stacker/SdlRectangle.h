// SdlRectangle: an SDL_Rect from plain ints, narrowed once here instead of at every blit.
#ifndef STACKER_SDLRECTANGLE_H
#define STACKER_SDLRECTANGLE_H

#include <SDL.h>

inline SDL_Rect rectangle(int x, int y, int w, int h) {
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    rect.w = static_cast<Uint16>(w);
    rect.h = static_cast<Uint16>(h);
    return rect;
}

#endif
