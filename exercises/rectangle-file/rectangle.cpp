#include "rectangle.h"

#include <cstdio>

extern "C" {

int saisirRectangle(rectangle* r, int longueur, int largeur) {
    if (longueur < 1 || largeur < 1) return 1;
    r->longueur = longueur;
    r->largeur = largeur;
    return 0;
}

void afficherRectangle(const rectangle* r) {
    printf("rectangle : longueur %d, largeur %d\n", r->longueur, r->largeur);
}

}  // extern "C"
