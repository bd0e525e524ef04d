// A small program for the golden runner's own cases. argv[1] picks what it does:
//   echo STATUS ARG...  prints argv[0] on stderr, each ARG in brackets, then copies
//                       stdin to stdout and in.txt (if any) to out/copy.txt; exits STATUS
//   hang                never ends
//   abort               dies by SIGABRT
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "hang") == 0)
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    if (argc > 1 && std::strcmp(argv[1], "abort") == 0) std::abort();
    if (argc < 3 || std::strcmp(argv[1], "echo") != 0) return 99;
    std::fprintf(stderr, "%s\n", argv[0]);
    for (int i = 3; i < argc; ++i) std::printf("[%s]\n", argv[i]);
    for (int c; (c = std::getchar()) != EOF;) std::putchar(c);
    if (FILE* in = std::fopen("in.txt", "rb")) {
        mkdir("out", 0755);
        FILE* out = std::fopen("out/copy.txt", "wb");
        for (int c; (c = std::fgetc(in)) != EOF;) std::fputc(c, out);
        std::fclose(out);
        std::fclose(in);
    }
    return std::atoi(argv[2]);
}
