// Prints 0! + 1! + 2! + 3!.
#include <cstdio>

namespace {

int calculerFactorielle(int k) {
    int produit = 1;
    for (int i = 1; i <= k; ++i) produit *= i;
    return produit;
}

int calculerSerie(int n) {
    int somme = 0;
    for (int k = 0; k <= n; ++k) somme += calculerFactorielle(k);
    return somme;
}

}  // namespace

int main() {
    std::printf(
        "Ce programme calcule, pour une variable n donnée, la valeur de la série suivante :\n");
    std::printf("0!+1!+2!+......n!\n");
    const int n = 3;
    std::printf("Le resultat de la serie pour n=%d est %d\n", n, calculerSerie(n));
    return 0;
}
