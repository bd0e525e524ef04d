// Prints a fixed sentence when its variable holds 0.
#include <cstdio>

int main() {
    int x = 0;
    if (x == 0) std::printf("X is zero");
    return 0;
}
