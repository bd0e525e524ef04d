// PieceSShape: two offset pairs: upright (Left, Right) or flat (Up, Down).
#ifndef STACKER_PIECESSHAPE_H
#define STACKER_PIECESSHAPE_H

#include "Piece.h"

class PieceSShape : public Piece {
public:
    PieceSShape();
    ~PieceSShape() override;
    Block* getBlocks(Direction direction) override;
};

#endif
