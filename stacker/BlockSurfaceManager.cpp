#include "BlockSurfaceManager.h"

#include <map>

class BlockSurfaceManager::Private {
public:
    ~Private() {
        for (auto& entry : cache) SDL_FreeSurface(entry.second);
    }
    std::map<BlockColor, SDL_Surface*> cache;  // owns the tiles
};

BlockSurfaceManager BlockSurfaceManager::s_self;

BlockSurfaceManager::BlockSurfaceManager() : d(new Private) {}

BlockSurfaceManager::~BlockSurfaceManager() {
    delete d;
}

SDL_Surface* BlockSurfaceManager::get(BlockColor color) {
    if (hasNoCachedSurfaceFor(color)) createCachedSurfaceFor(color);
    auto found = s_self.d->cache.find(color);
    return found == s_self.d->cache.end() ? nullptr : found->second;
}

bool BlockSurfaceManager::hasNoCachedSurfaceFor(BlockColor& color) {
    return s_self.d->cache.find(color) == s_self.d->cache.end();
}

void BlockSurfaceManager::createCachedSurfaceFor(BlockColor& color) {
    SDL_Surface* tile = createBlockSurface(color);
    if (tile == nullptr) return;
    auto inserted = s_self.d->cache.insert({color, tile});
    if (!inserted.second) SDL_FreeSurface(tile);  // keep the one tile already cached
}

SDL_Surface* BlockSurfaceManager::createBlockSurface(BlockColor& color) {
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_HWSURFACE, BlockWidth, BlockHeight, ColorDepth, 0, 0, 0, 0);
    if (surface == nullptr) return nullptr;
    unsigned char red = 0, green = 0, blue = 0;
    getBlockColorRgb(color, red, green, blue);
    drawBlockSurface(surface, red, green, blue);
    return surface;
}

void BlockSurfaceManager::drawBlockSurface(SDL_Surface* surface, unsigned char& red,
                                           unsigned char& green, unsigned char& blue) {
    if (surface == nullptr) return;
    SDL_Rect rect = createBlockRect();
    SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, red, green, blue));
}

SDL_Rect BlockSurfaceManager::createBlockRect() {
    SDL_Rect rect;
    rect.x = 0;
    rect.y = 0;
    rect.w = BlockWidth - 1;
    rect.h = BlockHeight - 1;
    return rect;
}

void BlockSurfaceManager::getBlockColorRgb(BlockColor& color, unsigned char& red,
                                           unsigned char& green, unsigned char& blue) {
    struct Rgb {
        unsigned char red, green, blue;
    };
    static const Rgb colors[] = {
        {0, 0, 0},      // ColorNone, never written
        {0, 240, 240},  // ColorCyan
        {0, 0, 240},    // ColorBlue
        {240, 160, 0},  // ColorOrange
        {240, 240, 0},  // ColorYellow
        {0, 240, 0},    // ColorGreen
        {160, 0, 240},  // ColorPurple
        {240, 0, 0},    // ColorRed
    };
    if (color <= ColorNone || color > ColorRed) return;
    red = colors[color].red;
    green = colors[color].green;
    blue = colors[color].blue;
}
