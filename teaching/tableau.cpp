#include "tableau.h"

#include <cstdio>

namespace {

bool indiceValide(int ix, int nbelem) {
    return ix >= 0 && ix <= nbelem;
}

}  // namespace

extern "C" {

int lireElemTableau(int ix, const int t[], int nbelem, int* elem) {
    if (!indiceValide(ix, nbelem)) return 1;
    *elem = t[ix];
    return 0;
}

int ecrireElemTableau(int ix, int val, int t[], int nbelem) {
    if (!indiceValide(ix, nbelem)) return 1;
    t[ix] = val;
    return 0;
}

int afficherTableau(const int t[], int nbelem, int n) {
    if (n > nbelem || n < 0) return 1;
    for (int i = 0; i < n; ++i) printf("a l indice %d la valeur est : %d\n", i, t[i]);
    return 0;
}

void afficherToutTableau(const int t[]) {
    for (int i = 0; i < 10; ++i) printf("indice %d valeur %d\n", i, t[i]);
}

int ajouterElemTableau(int val, int t[], int* nbelem) {
    // A count below -1 would store before the table.
    if (*nbelem > 9 || *nbelem < -1) return 1;
    t[*nbelem + 1] = val;
    ++*nbelem;
    return 0;
}

int echangerElemTableau(int ind1, int ind2, int t[], int nbelem) {
    if (ind1 == ind2 || !indiceValide(ind1, nbelem) || !indiceValide(ind2, nbelem)) return 1;
    const int temporaire = t[ind1];
    t[ind1] = t[ind2];
    t[ind2] = temporaire;
    return 0;
}

int doubler(int tab[], int taille, int nbrElemADoubler) {
    if (nbrElemADoubler > taille) return 1;
    for (int i = 0; i < nbrElemADoubler; ++i)
        tab[i] = static_cast<int>(static_cast<unsigned int>(tab[i]) * 2U);
    return 0;
}

}  // extern "C"
