// Prints the square of each integer argument.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The square wraps modulo 2^32 instead of overflowing.
        const unsigned x = static_cast<unsigned>(std::atoi(argv[i]));
        std::printf("%d ", static_cast<int>(x * x));
    }
    std::printf("\n");
    return 0;
}
