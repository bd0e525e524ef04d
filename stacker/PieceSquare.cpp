#include "PieceSquare.h"

namespace {
// Block offsets from the pivot, block 0 on the pivot, by Direction.
const BlockOffset layouts[4][TetraSize] = {
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // DirectionLeft
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // DirectionRight
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // DirectionUp
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // DirectionDown
};
}  // namespace

PieceSquare::PieceSquare() : Piece(TypeSquare) {}

PieceSquare::~PieceSquare() = default;

Block* PieceSquare::getBlocks(Direction direction) {
    return layOutBlocks(ColorYellow, layouts, direction);
}
