/* function_interface: game identifiers, the configuration and level files, and the
   character, line and piece-array helpers of the text front end. */
#ifndef PUZZLE_FUNCTION_INTERFACE_H
#define PUZZLE_FUNCTION_INTERFACE_H

#include "game.h"

#ifdef __cplusplus
extern "C" {
#endif

/* An identifier and its terminator always fit in this many bytes. */
#define ID_SIZE 256

/* Identifiers: "<count>n<width>x<height>" then one "p<type>w<width>h<height>x<x>y<y>" per
   piece, type being 2 * move_x + move_y. */
void getIdFromGame(game g, char* id);     /* error() when the text would not fit in ID_SIZE */
game getGameFromId(char* id);             /* error() when the text names no usable game */
piece getPieceFromId(char* id, int* pos); /* from the type digit; stops on the next 'p' or NUL */
int readUntilChar(char* s, int* pos);     /* signs, then decimal digits; saturates at INT_MAX */
void getCharFromInt(char* s, int* pos, int data); /* decimal, no terminator written */

/* "../config.ini" names the running puzzle; level files hold one identifier per line. */
void initFileConfig(char* level_name);
bool whatGame(char* name); /* name with its newline; false for a file without a first line */
/* The level whose number is typed in num (a line ending with a newline) as a string of at
   most ID_SIZE - 1 characters to release with free(), or NULL after a message on standard
   output when the number or the file cannot be used. */
char* loadGameFromNum(char* file, char* num);

/* One cell of piece id on screen, labelled c when fill is set. */
void setColorPiece(char c, int id, bool fill);
char getHexa(int n);
void displayPieces(piece* array_pieces, int size);

/* Characters and strings. */
void toLower(char* s);
void removeSpaces(char* input);
bool strEqual(char* a, char* b);
bool isDirection(char c);
bool isOperatorSimple(char c);
bool isNumber(char c, int max_number);
bool isInt(char* s, int* pos);
int getNumber(char c);
dir getDirection(char* s, int* pos);
void revertDirection(dir* d);
/* Reads one line of standard input into buffer (size at least 2), newline kept. Of a longer
   line the first size - 2 characters are kept with a newline and the rest is dropped.
   False at the end of input, when no character was left. */
bool readLine(char* buffer, int size);

/* Piece arrays. */
piece* copyTableauPieces(game g);
void freeTableauDePieces(piece* pieces, int nb_pieces);
void freeTableau2D(int** tab);

#ifdef __cplusplus
}
#endif

#endif
