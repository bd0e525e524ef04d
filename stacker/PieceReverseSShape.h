// PieceReverseSShape: the mirror image of the S.
#ifndef STACKER_PIECEREVERSESSHAPE_H
#define STACKER_PIECEREVERSESSHAPE_H

#include "Piece.h"

class PieceReverseSShape : public Piece {
public:
    PieceReverseSShape();
    ~PieceReverseSShape() override;
    Block* getBlocks(Direction direction) override;
};

#endif
