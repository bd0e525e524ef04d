/* vecteurExt: an extensible vector of element pointers that owns its elements (blocks
 * from the system allocator). It reports each growth on the standard output; misuse and
 * exhausted memory end the process with a message and status 1. */
#ifndef VECTEUREXT_H
#define VECTEUREXT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*iterateur)(void*);

typedef struct vecteurExt {
    void** contenu; /* taillePhysique slots; unwritten ones are null */
    int64_t taillePhysique;
    int64_t tailleRallongement; /* next growth step, doubled at each use */
    int64_t nombreElements;     /* one more than the highest index written */
    void (*liberer)(void*);     /* the system release function */
} vecteurExt, *vext;

vext vecteurCreer(void);
void libererV(vext v); /* releases every element, then the vector; null is accepted */

/* Only existing slots are read; any other index ends with "indice hors du tableau". */
void* vecteurLire(int i, vext v);
void vecteurEcrire(int64_t i, vext v, void* x); /* grows as needed; an old element is kept */
void vecteurAjouter(vext v, void* x);           /* writes at index nombreElements + 1 */
int vecteurNombreElements(vext v);

/* Calls f on every slot of the table, null ones included. */
void vecteurIterateur(vext v, iterateur f);

#ifdef __cplusplus
}
#endif

#endif
