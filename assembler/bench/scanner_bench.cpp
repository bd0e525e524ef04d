// Scanner throughput on a large generated torq source, beside a plain block read of the same
// file. The line builder here only counts, so the figures are the scanner's own.
//   torq-grammar-bench [--source-mb=N] [benchmark flags]
#include "torq-grammar.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long calls = 0;

}  // namespace

extern "C" {
void save_line(char*) {
    ++calls;
}
void add_instr(char*) {
    ++calls;
}
void add_reg(char*) {
    ++calls;
}
void add_num(int) {
    ++calls;
}
void add_punct(int) {
    ++calls;
}
void add_ident(char*) {
    ++calls;
}
void finish_line(void) {
    ++calls;
}
void fail(char*) {
    ++calls;
}
int yywrap(void) {
    return 1;
}
}

namespace {

std::string source_path;
long source_bytes = 0;

// A mix of the lines a torq program holds, with a few CR LF line ends and invalid lines.
void writeSource(FILE* out, long target_bytes) {
    static const char* const lines[] = {
        "# copy a block of words\n",
        "        .pos 0x100\n",
        "Loop:   mrmovl 0(%esi), %eax     # next word\n",
        "        rmmovl %eax, 4(%edi)\n",
        "        irmovl $-5, %ebx\n",
        "        addl %ebx, %ecx\r\n",
        "        jne Loop\n",
        "\n",
        "array:  .long 0xFFFFFFFF\n",
        "        .long 4294967296\n",
        "/* stack */ .pos 0x800\n",
        "        pushl %ebp ; popl %ebp\n",
        "        call sum_words\n",
        "        halt\n",
    };
    long written = 0;
    for (unsigned i = 0; written < target_bytes; ++i) {
        const char* line = lines[i % (sizeof lines / sizeof *lines)];
        fputs(line, out);
        written += static_cast<long>(strlen(line));
    }
    source_bytes = written;
}

// Decimal megabytes per second, beside the library's binary bytes_per_second.
void reportMegabytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * source_bytes);
    state.counters["MB/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * source_bytes / 1e6, benchmark::Counter::kIsRate);
}

void BM_PlainRead(benchmark::State& state) {
    static char block[16384];
    for (auto _ : state) {
        FILE* in = fopen(source_path.c_str(), "rb");
        unsigned long sum = 0;
        size_t got;
        while ((got = fread(block, 1, sizeof block, in)) > 0)
            sum += static_cast<unsigned char>(block[got - 1]);
        benchmark::DoNotOptimize(sum);
        fclose(in);
    }
    reportMegabytes(state);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_Scan(benchmark::State& state) {
    FILE* sink = fopen("/dev/null", "w");
    for (auto _ : state) {
        FILE* in = fopen(source_path.c_str(), "rb");
        yylex_destroy();
        yyin = in;
        yyout = sink;
        calls = 0;
        yylex();
        benchmark::DoNotOptimize(calls);
        fclose(in);
    }
    yylex_destroy();
    fclose(sink);
    reportMegabytes(state);
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    long megabytes = 64;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "--source-mb=", 12) == 0)
            megabytes = atol(argv[i] + 12);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;

    char path[] = "/tmp/torq-bench-XXXXXX";
    int fd = mkstemp(path);
    FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        perror("torq-grammar-bench: temporary source");
        return 1;
    }
    writeSource(out, megabytes << 20);
    fclose(out);
    source_path = path;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    unlink(path);
    return 0;
}
