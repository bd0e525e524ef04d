// BlockSurfaceManager: one 16 x 16 tile per block colour, made on first request and kept.
#ifndef STACKER_BLOCKSURFACEMANAGER_H
#define STACKER_BLOCKSURFACEMANAGER_H

#include <SDL.h>

#include "GameSettings.h"

class BlockSurfaceManager {
public:
    BlockSurfaceManager();
    ~BlockSurfaceManager();  // frees every cached tile
    BlockSurfaceManager(const BlockSurfaceManager&) = delete;
    BlockSurfaceManager& operator=(const BlockSurfaceManager&) = delete;

    // The colour's tile, owned by the cache; null when SDL cannot make it (retried next time).
    static SDL_Surface* get(BlockColor color);

    static bool hasNoCachedSurfaceFor(BlockColor& color);
    static void createCachedSurfaceFor(BlockColor& color);
    static SDL_Surface* createBlockSurface(BlockColor& color);  // the caller owns the tile
    // Fills the tile's 15 x 15 block rectangle; the last row and column stay black.
    static void drawBlockSurface(SDL_Surface* surface, unsigned char& red, unsigned char& green,
                                 unsigned char& blue);
    static SDL_Rect createBlockRect();
    // Leaves the outputs untouched for ColorNone and for values that are no colour.
    static void getBlockColorRgb(BlockColor& color, unsigned char& red, unsigned char& green,
                                 unsigned char& blue);

private:
    class Private;
    Private* d;  // owned
    static BlockSurfaceManager s_self;
};

#endif
