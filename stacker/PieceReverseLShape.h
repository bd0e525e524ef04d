// PieceReverseLShape: the mirror image of the L.
#ifndef STACKER_PIECEREVERSELSHAPE_H
#define STACKER_PIECEREVERSELSHAPE_H

#include "Piece.h"

class PieceReverseLShape : public Piece {
public:
    PieceReverseLShape();
    ~PieceReverseLShape() override;
    Block* getBlocks(Direction direction) override;
};

#endif
