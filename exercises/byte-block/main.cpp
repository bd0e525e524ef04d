// Obtains a block of ten characters, writes into its last one and releases it.
#include <cstdlib>

int main() {
    const int taille = 10;
    char* x = static_cast<char*>(std::malloc(taille));
    if (x == nullptr) return 1;
    x[taille - 1] = 'a';
    std::free(x);
    return 0;
}
