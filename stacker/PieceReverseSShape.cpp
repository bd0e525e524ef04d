#include "PieceReverseSShape.h"

namespace {
// Block offsets from the pivot, block 0 on the pivot, by Direction.
const BlockOffset layouts[4][TetraSize] = {
    {{0, 0}, {-1, 0}, {0, -1}, {-1, 1}},  // DirectionLeft
    {{0, 0}, {-1, 0}, {0, -1}, {-1, 1}},  // DirectionRight
    {{0, 0}, {0, -1}, {-1, -1}, {1, 0}},  // DirectionUp
    {{0, 0}, {0, -1}, {-1, -1}, {1, 0}},  // DirectionDown
};
}  // namespace

PieceReverseSShape::PieceReverseSShape() : Piece(TypeReverseSShape) {}

PieceReverseSShape::~PieceReverseSShape() = default;

Block* PieceReverseSShape::getBlocks(Direction direction) {
    return layOutBlocks(ColorRed, layouts, direction);
}
