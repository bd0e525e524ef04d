// Fills, overwrites and lists an extensible vector of integers.
#include <cstdio>
#include <cstdlib>

#include "vecteurExt.h"

namespace {

// A new integer for the vector, which owns and releases it.
void* creerElement(int n) {
    int* element = static_cast<int*>(malloc(sizeof(int)));
    if (element == nullptr) {
        fprintf(stderr, "probleme d'allocation\n");
        exit(1);
    }
    *element = n;
    return element;
}

void afficherElement(void* element) {
    printf("%d\n", element == nullptr ? 0 : *static_cast<int*>(element));
}

void lister(vext v) {
    printf("v: ");
    vecteurIterateur(v, afficherElement);
    printf("\n");
}

}  // namespace

int main() {
    vext v = vecteurCreer();
    vecteurAjouter(v, creerElement(10));
    vecteurAjouter(v, creerElement(20));
    vecteurAjouter(v, creerElement(30));
    lister(v);

    printf("v apres modification  et ajout: \n");
    vecteurEcrire(2, v, creerElement(40));
    vecteurAjouter(v, creerElement(50));
    lister(v);

    vecteurEcrire(10, v, creerElement(60));
    lister(v);

    libererV(v);
    return 0;
}
