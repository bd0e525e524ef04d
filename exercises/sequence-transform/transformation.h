// transformation: integer tables and the named operations applied to them.
#ifndef TRANSFORMATION_H
#define TRANSFORMATION_H

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*operation)(int);

struct option {
    char nom[8];
    operation fonction;
};

int carre(int x); /* x * x, wrapping modulo 2^32 */
int cube(int x);  /* x * x * x, wrapping modulo 2^32 */

/* The operation named exactly nom, or null when no option has that name. */
operation rechercherOption(const char* nom);

/* A new table (malloc) of f applied to each of the n entries; null when it cannot be had. */
int* appliquer(const int* tableau, int n, operation f);

void afficherTableau(const int* tableau, int n); /* "%d " per value, then a newline */

#ifdef __cplusplus
}
#endif

#endif
