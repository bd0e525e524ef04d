/* torq-grammar: the torq assembler's scanner. One yylex() call cuts the whole input into
 * lines and tokens and hands each to the line builder (line_builder.h). */
#ifndef TORQ_GRAMMAR_H
#define TORQ_GRAMMAR_H

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Scans yyin (standard input if null) to its end and returns 0. */
int yylex(void);

extern FILE* yyin;
extern FILE* yyout;  /* receives the bytes no rule claims; standard output if null */
extern char* yytext; /* the current match, valid only during the call that receives it */
extern int yyleng;

/* The assembler's line counter: the scanner adds one per line it ends, the assembler sets its
 * start. */
extern int lineno;

/* Value of a hexadecimal literal, with or without its "0x". */
unsigned long atoh(const char* text);

/* Input buffers: restarting, stacking, scanning from memory. */
#ifndef YY_TYPEDEF_YY_BUFFER_STATE
#define YY_TYPEDEF_YY_BUFFER_STATE
typedef struct yy_buffer_state* YY_BUFFER_STATE;
#endif
void yyrestart(FILE* input); /* sets the at-line-start flag, keeps the condition */
YY_BUFFER_STATE yy_create_buffer(FILE* file, int size);
void yy_switch_to_buffer(YY_BUFFER_STATE buffer);
void yy_delete_buffer(YY_BUFFER_STATE buffer);
void yy_flush_buffer(YY_BUFFER_STATE buffer);
void yypush_buffer_state(YY_BUFFER_STATE buffer);
void yypop_buffer_state(void);
YY_BUFFER_STATE yy_scan_buffer(char* base, size_t size); /* base ends in two NULs, not copied */
YY_BUFFER_STATE yy_scan_string(const char* text);
YY_BUFFER_STATE yy_scan_bytes(const char* bytes, int length);

/* Getters and setters. */
FILE* yyget_in(void);
void yyset_in(FILE* input);
FILE* yyget_out(void);
void yyset_out(FILE* output);
int yyget_leng(void);
char* yyget_text(void);
int yyget_lineno(void);
void yyset_lineno(int line);
int yyget_debug(void);
void yyset_debug(int flag);

/* Releases every buffer and resets the scanner to its starting state, condition included. */
int yylex_destroy(void);

#ifdef __cplusplus
}
#endif

#endif
