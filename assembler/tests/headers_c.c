/* Compiled as C: the scanner's and the line builder's headers must serve the assembler's C side. */
#include "line_builder.h"
#include "torq-grammar.h"

unsigned long c_atoh(const char* text) {
    return atoh(text);
}

int (*const c_scanner_entry)(void) = yylex;
void (*const c_finish_line)(void) = finish_line;
