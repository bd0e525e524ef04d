#include "PieceReverseLShape.h"

namespace {
// Block offsets from the pivot, block 0 on the pivot, by Direction.
const BlockOffset layouts[4][TetraSize] = {
    {{0, 0}, {0, -1}, {0, 1}, {-1, 1}},   // DirectionLeft
    {{0, 0}, {0, -1}, {0, 1}, {1, -1}},   // DirectionRight
    {{0, 0}, {-1, 0}, {1, 0}, {-1, -1}},  // DirectionUp
    {{0, 0}, {-1, 0}, {1, 0}, {1, 1}},    // DirectionDown
};
}  // namespace

PieceReverseLShape::PieceReverseLShape() : Piece(TypeReverseLShape) {}

PieceReverseLShape::~PieceReverseLShape() = default;

Block* PieceReverseLShape::getBlocks(Direction direction) {
    return layOutBlocks(ColorBlue, layouts, direction);
}
