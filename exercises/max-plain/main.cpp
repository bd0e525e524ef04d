// Prints the larger of two integers; a wrong argument count ends without a word.
#include <cstdio>
#include <cstdlib>

namespace {

int max(int a, int b) {
    return a > b ? a : b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc - 1 != 2) return 1;
    std::printf("le max est %d\n", max(std::atoi(argv[1]), std::atoi(argv[2])));
    return 0;
}
