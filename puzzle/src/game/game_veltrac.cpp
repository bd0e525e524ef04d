// The car puzzle: a 6 x 6 board whose exit is on the right.
#include "game.h"

game new_game_veltrac(int nb_pieces, piece* pieces) {
    game g = new_game(6, 6, nb_pieces, pieces);
    if (!g) error("new_game_veltrac(), porbleme d allocation memoire");
    return g;
}

bool game_over_veltrac(cgame g) {
    cpiece car = game_piece(g, 0);
    return game_width(g) - get_width(car) == get_x(car);
}
