/* line_builder: what the scanner calls for each line and token. This builder writes every call
 * as one trace line, for torq-scan and the scanner's tests. */
#ifndef LINE_BUILDER_H
#define LINE_BUILDER_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Text arguments point into the scanner's buffer and are valid only during the call. */
void save_line(char* line); /* the whole line with its line end, before its tokens */
void add_instr(char* mnemonic);
void add_reg(char* name);
void add_num(int value); /* the low 32 bits of the literal */
void add_punct(int c);
void add_ident(char* name);
void finish_line(void);
void fail(char* message);

/* At the end of the input: non-zero ends the scan. This builder scans once. */
int yywrap(void);

/* Where the trace lines go; standard output until set. */
void line_builder_set_trace(FILE* trace);

#ifdef __cplusplus
}
#endif

#endif
