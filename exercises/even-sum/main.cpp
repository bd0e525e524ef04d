// Prints the sum of the even integer arguments.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    unsigned somme = 0;  // wraps modulo 2^32 instead of overflowing
    for (int i = 1; i < argc; ++i) {
        const int x = std::atoi(argv[i]);
        if ((x & 1) == 0) somme += static_cast<unsigned>(x);
    }
    std::printf("La somme des nombres paire est egal a : %d \n", static_cast<int>(somme));
    return 0;
}
