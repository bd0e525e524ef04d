// Fills a heap block with ones and prints it; the block stays held until the program ends.
#include <cstdio>
#include <cstdlib>

namespace {

int* f(int n) {
    int* bloc = static_cast<int*>(std::malloc(n * sizeof(int)));
    if (bloc == nullptr) {
        std::fprintf(stderr, "probleme d allocation\n");
        std::exit(1);
    }
    for (int i = 0; i < n; ++i) bloc[i] = 1;
    return bloc;
}

void g(int n) {
    (void)n;
}

}  // namespace

int main() {
    const int n = 10;
    int* bloc = f(n);
    for (int i = 0; i < n; ++i) std::printf("%d\n", bloc[i]);
    g(4);
    std::printf("%d\n", bloc[0]);
    return 0;
}
