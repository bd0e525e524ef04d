// Block: one coloured 16 x 16 cell of a piece or of the board, a value.
#ifndef STACKER_BLOCK_H
#define STACKER_BLOCK_H

#include <SDL.h>

#include "GameSettings.h"

class Block {
public:
    Block();  // empty: ColorNone at 0, 0
    explicit Block(BlockColor color);
    Block(const Block& other) = default;
    Block& operator=(const Block& other) = default;
    ~Block();

    short x() const { return m_rect.x; }  // top-left, in pixels
    short y() const { return m_rect.y; }
    BlockColor color() const { return m_color; }

    void move(short dx, short dy);        // relative, in pixels
    void moveAbsolute(short x, short y);  // to a top-left in pixels

    // Both draw the colour's tile; an empty block draws nothing.
    void render(SDL_Surface* target) const;  // at the block's own place
    void render(SDL_Surface* target, SDL_Rect* place) const;

private:
    BlockColor m_color;
    SDL_Rect m_rect;
};

#endif
