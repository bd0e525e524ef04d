// Prints a table up to its end mark -1.
#include <cstdio>

namespace {

const int finTableau = -1;

// Only deepens the stack.
void randstack(int n) {
    if (n > 0) randstack(n - 1);
}

void printArray(const int t[]) {
    for (int i = 0; t[i] != finTableau; ++i) printf("%d ", t[i]);
}

}  // namespace

int main() {
    const int tableau[7] = {0, 1, 2, 3, 4, 5, finTableau};
    randstack(100);
    printArray(tableau);
    return 0;
}
