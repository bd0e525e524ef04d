#include "BlockLine.h"

namespace {
bool isColumn(int column) {
    return column >= 0 && column < BoardWidth;
}
}  // namespace

BlockLine::BlockLine() = default;

BlockLine::~BlockLine() = default;

bool BlockLine::isFull() const {
    for (const Block& block : m_blocks) {
        if (block.color() == ColorNone) return false;
    }
    return true;
}

bool BlockLine::hasBlock(int column) const {
    return isColumn(column) && m_blocks[column].color() != ColorNone;
}

void BlockLine::setBlock(int column, const Block& block) {
    if (isColumn(column)) m_blocks[column] = block;
}

const Block& BlockLine::block(int column) const {
    static const Block empty;
    return isColumn(column) ? m_blocks[column] : empty;
}

void BlockLine::render(SDL_Surface* target, int y) const {
    SDL_Rect rect;
    rect.x = BoardX;
    rect.y = static_cast<Sint16>(y);
    rect.w = BlockWidth;
    rect.h = BlockHeight;
    for (const Block& block : m_blocks) {
        if (block.color() != ColorNone) block.render(target, &rect);
        rect.x = static_cast<Sint16>(rect.x + BlockWidth);
    }
}
