// Klotski: a 4 x 5 board whose exit is under columns 1 and 2.
#include "game.h"

game new_game_ar(int nb_pieces, piece* pieces) {
    game g = new_game(4, 5, nb_pieces, pieces);
    if (!g) error("new_game_ar(), probleme de creation de la partie");
    return g;
}

bool game_over_ar(cgame g) {
    cpiece block = game_piece(g, 0);
    return get_x(block) == 1 && get_y(block) == 0;
}
