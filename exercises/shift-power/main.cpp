// Doubles 1 eleven times by shifting it left.
#include <cstdio>

int main() {
    int valeur = 1;
    for (int i = 0; i <= 10; ++i) valeur <<= 1;
    std::printf("%d\n", valeur);
    return 0;
}
