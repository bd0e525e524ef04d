// Squares or cubes the integers of the command line: sequence-transform (carre|cube) N...
#include <cstdio>
#include <cstdlib>

#include "transformation.h"

namespace {

int usage(const char* programme) {
    std::printf("Usage : ./%s (carre|cube) <liste d'entiers>\n", programme);
    return 1;
}

int allocationRatee() {
    std::fprintf(stderr, "probleme d allocation");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc - 1 < 2) return usage(argv[0]);

    const int n = argc - 2;
    int* valeurs = static_cast<int*>(std::malloc(n * sizeof(int)));
    if (valeurs == nullptr) return allocationRatee();
    for (int i = 0; i < n; ++i) valeurs[i] = std::atoi(argv[i + 2]);
    afficherTableau(valeurs, n);

    operation f = rechercherOption(argv[1]);
    if (f == nullptr) {
        std::free(valeurs);
        return usage(argv[0]);
    }

    int* resultats = appliquer(valeurs, n, f);
    std::free(valeurs);
    if (resultats == nullptr) return allocationRatee();
    afficherTableau(resultats, n);
    std::free(resultats);
    return 0;
}
