#include "PieceTShape.h"

namespace {
// Block offsets from the pivot, block 0 on the pivot, by Direction.
const BlockOffset layouts[4][TetraSize] = {
    {{0, 0}, {0, -1}, {0, 1}, {-1, 0}},  // DirectionLeft
    {{0, 0}, {0, 1}, {0, -1}, {1, 0}},   // DirectionRight
    {{0, 0}, {1, 0}, {-1, 0}, {0, -1}},  // DirectionUp
    {{0, 0}, {-1, 0}, {1, 0}, {0, 1}},   // DirectionDown
};
}  // namespace

PieceTShape::PieceTShape() : Piece(TypeTShape) {}

PieceTShape::~PieceTShape() = default;

Block* PieceTShape::getBlocks(Direction direction) {
    return layOutBlocks(ColorPurple, layouts, direction);
}
