// Builds a table of the size given, doubles it, then grows it to hold the sum.
#include <cstdio>
#include <cstdlib>

#include "tableau.h"

namespace {

[[noreturn]] void usage(const char* programme) {
    fprintf(stderr, "%s <taille du tableau d'entiers> \n", programme);
    exit(1);
}

[[noreturn]] void echecAllocation() {
    fprintf(stderr, "probleme d'allocation\n");
    exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) usage(argv[0]);
    const int taille = atoi(argv[1]);
    // No table of zero or fewer entries can be obtained, nor grown into one.
    if (taille <= 0) echecAllocation();
    const size_t n = static_cast<size_t>(taille);

    int* tab = static_cast<int*>(malloc(n * sizeof(int)));
    int* copie = static_cast<int*>(malloc(n * sizeof(int)));
    if (tab == nullptr || copie == nullptr) echecAllocation();
    for (int i = 0; i < taille; ++i) {
        tab[i] = i;
        copie[i] = tab[i];
    }

    if (doubler(tab, taille, taille) != 0) printf("La fonction doubler a echouer\n");
    for (int i = 0; i < taille; ++i) printf("tab[%d]=%d  copie[%d]=%d\n", i, tab[i], i, copie[i]);

    int* agrandi = static_cast<int*>(realloc(tab, 2 * n * sizeof(int)));
    if (agrandi == nullptr) echecAllocation();
    tab = agrandi;
    unsigned int somme = 0;  // wraps around like the doubled entries
    for (int i = 0; i < taille; ++i) somme += static_cast<unsigned int>(tab[i]);
    tab[taille] = static_cast<int>(somme);
    printf("tab[%d]=%d\n", taille, tab[taille]);

    free(tab);
    free(copie);
    return 0;
}
