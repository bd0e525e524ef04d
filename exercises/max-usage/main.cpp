// Prints the larger of two integers; a wrong argument count prints a usage line.
#include <cstdio>
#include <cstdlib>

namespace {

int max(int a, int b) {
    return a > b ? a : b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc - 1 != 2) {
        std::fprintf(stderr, "%s entier entier \n", argv[0]);
        return 1;
    }
    std::printf("le max est %d\n", max(std::atoi(argv[1]), std::atoi(argv[2])));
    return 0;
}
