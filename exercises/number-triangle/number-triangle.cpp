// Prints a table of numbers shortened by one per line.
#include <cstdio>

namespace {

// Clears entries 1 to n - 1 as it goes.
void afficheTriangleNombre(int t[], int n) {
    for (int i = n; i >= 1; --i) {
        for (int k = 0; k < i; ++k) printf("%d ", t[k]);
        printf("\n");
        if (i < n) t[i] = 0;
    }
}

}  // namespace

int main() {
    int nombres[6] = {10, 20, 30, 40, 50, 60};
    afficheTriangleNombre(nombres, 6);
    return 0;
}
