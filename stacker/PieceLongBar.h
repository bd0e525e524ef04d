// PieceLongBar: four in a line: upright (Left, Right) or flat (Up, Down).
#ifndef STACKER_PIECELONGBAR_H
#define STACKER_PIECELONGBAR_H

#include "Piece.h"

class PieceLongBar : public Piece {
public:
    PieceLongBar();
    ~PieceLongBar() override;
    Block* getBlocks(Direction direction) override;
};

#endif
