// Prints the even numbers from 2 to 100.
#include <cstdio>

int main() {
    for (int n = 2; n <= 100; n += 2) std::printf("%d ", n);
    return 0;
}
