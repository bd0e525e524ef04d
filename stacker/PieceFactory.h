// PieceFactory: makes pieces by kind and deals them in runs of seven, each kind once a run.
#ifndef STACKER_PIECEFACTORY_H
#define STACKER_PIECEFACTORY_H

#include <deque>

#include "GameSettings.h"

class Board;
class Piece;

class PieceFactory {
public:
    PieceFactory();  // empty bag; seeds rand() from the clock
    ~PieceFactory();
    PieceFactory(const PieceFactory&) = delete;
    PieceFactory& operator=(const PieceFactory&) = delete;

    static PieceFactory* self();

    // A new piece of the kind on the board, laid out around 0, 0 and not yet placed; null for a
    // value that is no kind. The caller owns it.
    Piece* create(PieceType type, Board* board);
    // The next piece of the random sequence; the caller owns it.
    Piece* randomPiece(Board* board);

    // The kinds still to deal in the current run, in dealing order.
    const std::deque<PieceType>& bag() const { return m_bag; }

private:
    void refillBag();

    std::deque<PieceType> m_bag;
    static PieceFactory s_self;
};

#endif
