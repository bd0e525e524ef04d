// BlockLine: one row of the board, BoardWidth cells from left to right.
#ifndef STACKER_BLOCKLINE_H
#define STACKER_BLOCKLINE_H

#include <SDL.h>

#include "Block.h"
#include "GameSettings.h"

class BlockLine {
public:
    BlockLine();  // an empty row
    ~BlockLine();

    bool isFull() const;
    bool hasBlock(int column) const;                // false for a column outside the row
    void setBlock(int column, const Block& block);  // ignored outside the row
    const Block& block(int column) const;           // an empty block outside the row

    // Draws the taken cells at x = BoardX + 16 * column and at the given top y.
    void render(SDL_Surface* target, int y) const;

private:
    Block m_blocks[BoardWidth];
};

#endif
