// PieceLShape: a bar of three with a foot beside one end.
#ifndef STACKER_PIECELSHAPE_H
#define STACKER_PIECELSHAPE_H

#include "Piece.h"

class PieceLShape : public Piece {
public:
    PieceLShape();
    ~PieceLShape() override;
    Block* getBlocks(Direction direction) override;
};

#endif
