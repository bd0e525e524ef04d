/* interface_txt: the terminal screen of a turn and the interpreter of the player's lines. */
#ifndef PUZZLE_INTERFACE_TXT_H
#define PUZZLE_INTERFACE_TXT_H

#include "game.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The command line buffer: 62 characters, a newline and the terminator. */
#define COMMAND_LINE_SIZE 64

/* Plays the level of identifier id_src until is_over holds, then prints the banner. */
void playLevel(char* id_src, bool (*is_over)(cgame));

/* The framed board, title, move counter and exit; id is not read. */
void drawInterface(game g, char* id);

/* Reads and carries out one line of the player on g, then rewrites the identifier id (a
   buffer of ID_SIZE bytes from malloc). The exit command and the end of standard input
   release both and end the program with status 0. */
void inputPlayer(game g, char* id);

/* True when s begins with text of the form format: %d a direction letter, %e spaces, %i
   signs and a digit, %n a digit, %o a sign; other characters stand for themselves. */
bool checkFormat(char* s, char* format);
/* Asks with information until a reply of expectedFormat is typed and appends it at *pos
   of input, a command line of COMMAND_LINE_SIZE bytes; *pos ends on the newline after. */
void fuseNewInput(char* input, char* expectedFormat, int* pos, char* information);
void getHelp(int input, bool* done); /* page 1 to 3, or 4 to leave the help menu */
void confirm(void);                  /* waits for Enter */

#ifdef __cplusplus
}
#endif

#endif
