#include "PieceLongBar.h"

namespace {
// Block offsets from the pivot, block 0 on the pivot, by Direction.
const BlockOffset layouts[4][TetraSize] = {
    {{0, 0}, {0, -1}, {0, -2}, {0, 1}},  // DirectionLeft
    {{0, 0}, {0, -1}, {0, -2}, {0, 1}},  // DirectionRight
    {{0, 0}, {-1, 0}, {-2, 0}, {1, 0}},  // DirectionUp
    {{0, 0}, {-1, 0}, {-2, 0}, {1, 0}},  // DirectionDown
};
}  // namespace

PieceLongBar::PieceLongBar() : Piece(TypeLongBar) {}

PieceLongBar::~PieceLongBar() = default;

Block* PieceLongBar::getBlocks(Direction direction) {
    return layOutBlocks(ColorCyan, layouts, direction);
}
