// Reads rectangles from rectangle.txt, a width line then a length line each, and shows them.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rectangle.h"

namespace {

// Reads one line and keeps at most its first 8 characters, so that the value fits an int;
// the rest of a longer line is skipped rather than taken for the next value.
bool lireLigne(FILE* fichier, char* ligne, int taille) {
    if (fgets(ligne, taille, fichier) == nullptr) return false;
    if (strchr(ligne, '\n') == nullptr) {
        int c = 0;
        while ((c = getc(fichier)) != EOF && c != '\n') {
        }
    }
    return true;
}

}  // namespace

int main() {
    FILE* fichier = fopen("rectangle.txt", "r");
    if (fichier == nullptr) {
        printf("le fichier n a pas pu etre ouvert");
        return 1;
    }
    char ligne[10];
    rectangle r{};
    // A last width without its length is left aside.
    while (lireLigne(fichier, ligne, 9)) {
        const int largeur = atoi(ligne);
        if (!lireLigne(fichier, ligne, 9)) break;
        const int longueur = atoi(ligne);
        if (saisirRectangle(&r, longueur, largeur) != 0)
            printf("Dimension invalide");
        else
            afficherRectangle(&r);
    }
    fclose(fichier);
    return 0;
}
