#include "Cursor.h"

#include <SDL_image.h>

#include "DataDirectory.h"

namespace {
// A white triangle on a transparent square, its tip on the side it points to.
SDL_Surface* createArrow(Direction direction) {
    SDL_Surface* sprite =
        SDL_CreateRGBSurface(SDL_SWSURFACE, Cursor::Size, Cursor::Size, ColorDepth, 0, 0, 0, 0);
    if (sprite == nullptr) return nullptr;
    Uint32 transparent = SDL_MapRGB(sprite->format, 255, 0, 255);
    SDL_FillRect(sprite, nullptr, transparent);
    SDL_SetColorKey(sprite, SDL_SRCCOLORKEY, transparent);
    Uint32 white = SDL_MapRGB(sprite->format, 255, 255, 255);
    for (int i = 0; i < Cursor::Size / 2; ++i) {
        // Strip i of the triangle, two pixels deep: the base (i = 0) on the cursor's own side,
        // the tip towards the choice.
        Sint16 across = static_cast<Sint16>(i);
        Uint16 length = static_cast<Uint16>(Cursor::Size - 2 * i);
        bool baseFirst = direction == DirectionUp || direction == DirectionLeft;
        Sint16 depth = static_cast<Sint16>(baseFirst ? 2 * i : Cursor::Size - 2 - 2 * i);
        bool horizontal = direction == DirectionUp || direction == DirectionDown;
        SDL_Rect strip;
        strip.x = horizontal ? across : depth;
        strip.y = horizontal ? depth : across;
        strip.w = horizontal ? length : 2;
        strip.h = horizontal ? 2 : length;
        SDL_FillRect(sprite, &strip, white);
    }
    return sprite;
}

// The picture with its own transparency, in the display's format once there is a display.
SDL_Surface* loadSprite() {
    SDL_Surface* loaded = IMG_Load(DataDirectory::path("cursor.png").c_str());
    if (loaded == nullptr || SDL_GetVideoSurface() == nullptr) return loaded;
    SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
    if (converted == nullptr) return loaded;
    SDL_FreeSurface(loaded);
    return converted;
}
}  // namespace

Cursor::Cursor(Direction direction) : m_direction(direction), m_sprite(loadSprite()) {
    if (m_sprite == nullptr) m_sprite = createArrow(direction);
}

Cursor::~Cursor() {
    SDL_FreeSurface(m_sprite);
}

void Cursor::move(int dx, int dy) {
    m_x += dx;
    m_y += dy;
}

void Cursor::render(SDL_Surface* target) {
    if (m_sprite == nullptr || target == nullptr) return;
    SDL_Rect place;
    place.x = static_cast<Sint16>(m_x);
    place.y = static_cast<Sint16>(m_y);
    place.w = 0;
    place.h = 0;
    SDL_BlitSurface(m_sprite, nullptr, target, &place);
}
