/* piece: a rectangular block on the puzzle grid, its moves and its cells. */
#ifndef PUZZLE_PIECE_H
#define PUZZLE_PIECE_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Cells are (x, y), x to the right and y upward; a position is the bottom-left cell. */
typedef struct piece_s* piece;
typedef const struct piece_s* cpiece;

typedef enum dir_e { UP, LEFT, DOWN, RIGHT } dir;

/* Create and release. Nothing is validated: the six values are stored as given. */
piece new_piece(int x, int y, int width, int height, bool move_x, bool move_y);
/* A car of length 2 (small) or 3, sliding along its own axis only. */
piece new_piece_veltrac(int x, int y, bool small, bool horizontal);
void delete_piece(piece p);
void copy_piece(cpiece src, piece dst);

/* Read. */
int get_x(cpiece p);
int get_y(cpiece p);
int get_width(cpiece p);
int get_height(cpiece p);
bool can_move_x(cpiece p);
bool can_move_y(cpiece p);
bool is_horizontal(cpiece p); /* slides along x only */

/* Move, ignoring the board and the other pieces. */
void move_piece(piece p, dir d, int distance);       /* only along an axis the piece may use */
void switchsMovePiece(piece p, dir d, int distance); /* along any axis */

/* Cells. Both tables are two-level: an index into one block, released by freeTable. */
bool intersect(cpiece p1, cpiece p2);
int** pieceArray(piece p, int size); /* size pairs {x, y}, column by column */
/* map[x][y] is the index in array_p of the piece on the cell, -1 when empty; where
   pieces overlap the higher index wins, and cells outside the board are left out. */
int** mapPieces(piece* array_p, int size, int size_x, int size_y);
void freeTable(int** tableau);

#ifdef __cplusplus
}
#endif

#endif
