// Fills a table with its own indices and prints it.
#include <cstdio>

int main() {
    int a[10];
    for (int i = 0; i < 10; ++i) a[i] = i;
    for (int i = 0; i < 10; ++i) std::printf("%d ", a[i]);
    std::printf("\n");
    return 0;
}
