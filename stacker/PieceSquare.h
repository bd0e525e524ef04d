// PieceSquare: a two by two square, the pivot at its top left, alike in every direction.
#ifndef STACKER_PIECESQUARE_H
#define STACKER_PIECESQUARE_H

#include "Piece.h"

class PieceSquare : public Piece {
public:
    PieceSquare();
    ~PieceSquare() override;
    Block* getBlocks(Direction direction) override;
};

#endif
