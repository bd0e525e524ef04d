// PieceTShape: a bar of three with one block beside its middle.
#ifndef STACKER_PIECETSHAPE_H
#define STACKER_PIECETSHAPE_H

#include "Piece.h"

class PieceTShape : public Piece {
public:
    PieceTShape();
    ~PieceTShape() override;
    Block* getBlocks(Direction direction) override;
};

#endif
