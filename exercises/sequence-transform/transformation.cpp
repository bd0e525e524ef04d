#include "transformation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const option tabOption[] = {
    {"carre", carre},
    {"cube", cube},
};

// Products are taken modulo 2^32: unsigned arithmetic wraps where int would overflow.
int produit(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

}  // namespace

int carre(int x) {
    return produit(x, x);
}

int cube(int x) {
    return produit(produit(x, x), x);
}

operation rechercherOption(const char* nom) {
    for (const option& o : tabOption)
        if (std::strcmp(o.nom, nom) == 0) return o.fonction;
    return nullptr;
}

int* appliquer(const int* tableau, int n, operation f) {
    int* resultat = static_cast<int*>(std::malloc((n > 0 ? n : 1) * sizeof(int)));
    if (resultat == nullptr) return nullptr;
    for (int i = 0; i < n; ++i) resultat[i] = f(tableau[i]);
    return resultat;
}

void afficherTableau(const int* tableau, int n) {
    for (int i = 0; i < n; ++i) std::printf("%d ", tableau[i]);
    std::printf("\n");
}
