// A move_piece that also slides vertical cars sideways. Linked with --wrap=move_piece, it
// stands in for the real one, which it calls for every other move.
#include "piece.h"

extern "C" void __real_move_piece(piece p, dir d, int distance);

extern "C" void __wrap_move_piece(piece p, dir d, int distance) {
    if ((d == LEFT || d == RIGHT) && can_move_y(p) && !can_move_x(p)) {
        switchsMovePiece(p, d, distance);
        return;
    }
    __real_move_piece(p, d, distance);
}
