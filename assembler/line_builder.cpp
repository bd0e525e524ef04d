#include "line_builder.h"

namespace {

FILE* trace_stream = nullptr;

FILE* trace() {
    return trace_stream ? trace_stream : stdout;
}

// Quoted, so that line ends and stray bytes stay visible and every call keeps to one trace line.
void write_quoted(const char* text) {
    FILE* out = trace();
    putc('"', out);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        switch (*p) {
            case '\\':
                fputs("\\\\", out);
                break;
            case '"':
                fputs("\\\"", out);
                break;
            case '\t':
                fputs("\\t", out);
                break;
            case '\r':
                fputs("\\r", out);
                break;
            case '\n':
                fputs("\\n", out);
                break;
            default:
                if (*p < 32 || *p > 126)
                    fprintf(out, "\\x%02x", *p);
                else
                    putc(*p, out);
        }
    }
    putc('"', out);
}

}  // namespace

void save_line(char* line) {
    fputs("save_line ", trace());
    write_quoted(line);
    putc('\n', trace());
}

void add_instr(char* mnemonic) {
    fprintf(trace(), "add_instr %s\n", mnemonic);
}

void add_reg(char* name) {
    fprintf(trace(), "add_reg %s\n", name);
}

void add_num(int value) {
    fprintf(trace(), "add_num %d\n", value);
}

void add_punct(int c) {
    fprintf(trace(), "add_punct %c\n", c);
}

void add_ident(char* name) {
    fprintf(trace(), "add_ident %s\n", name);
}

void finish_line(void) {
    fputs("finish_line\n", trace());
}

void fail(char* message) {
    fprintf(trace(), "fail %s\n", message);
}

int yywrap(void) {
    return 1;
}

void line_builder_set_trace(FILE* stream) {
    trace_stream = stream;
}
