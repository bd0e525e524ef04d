/* rectangle: a rectangle of whole dimensions, both at least 1. */
#ifndef RECTANGLE_H
#define RECTANGLE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct rectangle {
    int longueur;
    int largeur;
} rectangle;

/* 0 with the dimensions stored; 1, the rectangle unchanged, when either is below 1. */
int saisirRectangle(rectangle* r, int longueur, int largeur);
/* One line: "rectangle : longueur L, largeur l". */
void afficherRectangle(const rectangle* r);

#ifdef __cplusplus
}
#endif

#endif
