/* game: one sliding-block puzzle position, its moves, and the two puzzle variants. */
#ifndef PUZZLE_GAME_H
#define PUZZLE_GAME_H

#include "piece.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct game_s* game;
typedef const struct game_s* cgame;

/* Create and release. new_game copies the pieces (the caller keeps its own) and gives
   NULL for a board narrower than 1 or wider than GAME_MAX_SIDE cells either way, for no
   piece at all, or for a missing piece. */
#define GAME_MAX_SIDE 1000
game new_game(int width, int height, int nb_pieces, piece* pieces);
void delete_game(game g);
void copy_game(cgame src, game dst); /* dst becomes an independent copy, move count too */

/* Read. game_piece gives the game's own piece: read or copy it, never release it. */
int game_nb_pieces(cgame g);
int game_width(cgame g);
int game_height(cgame g);
int game_nb_moves(cgame g); /* moves that changed the position, from 0 */
cpiece game_piece(cgame g, int piece_num);
int game_square_piece(cgame g, int x, int y); /* -1 for an empty cell or one off the board */

/* Slides a piece along an axis it may use, without leaving the board or crossing another
   piece on the way. Anything else leaves the position unchanged and gives false; a move
   by 0 changes nothing either. A negative distance goes the opposite way. */
bool play_move(game g, int piece_num, dir d, int distance);

/* Variants: the car puzzle on 6 x 6 (piece 0 leaves on the right) and klotski on 4 x 5
   (piece 0 reaches x = 1, y = 0). Their constructors report a failure through error(). */
game new_game_veltrac(int nb_pieces, piece* pieces);
bool game_over_veltrac(cgame g);
game new_game_ar(int nb_pieces, piece* pieces);
bool game_over_ar(cgame g);

/* Writes the message and a newline on standard error and ends the program with status 1. */
#ifdef __cplusplus
[[noreturn]]
#else
_Noreturn
#endif
void error(const char *message);

#ifdef __cplusplus
}
#endif

#endif
