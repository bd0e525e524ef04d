// The cars of the car puzzle.
#include "piece.h"

piece new_piece_veltrac(int x, int y, bool small, bool horizontal) {
    const int length = small ? 2 : 3;
    if (horizontal) return new_piece(x, y, length, 1, true, false);
    return new_piece(x, y, 1, length, false, true);
}

bool is_horizontal(cpiece p) {
    return can_move_x(p) && !can_move_y(p);
}
