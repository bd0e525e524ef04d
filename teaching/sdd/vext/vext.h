/* vext: a vector of untyped element pointers that grows on demand; writing past the end
 * leaves null holes. Its blocks come from memoire. */
#ifndef SDD_VEXT_VEXT_H
#define SDD_VEXT_VEXT_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct vext_s* vext;

vext vext_creer(void);
void vext_liberer(vext self); /* applies the release function, if any, to every element */

void vext_ecrire(vext self, unsigned int i, void* element); /* grows as needed */
void vext_ajouter(vext self, void* element);                /* writes at the count */
/* i must be below the count: anything else fails an assertion and aborts. */
void* vext_lire(vext self, unsigned int i);
unsigned int vext_nombre_d_elements(vext self);

/* Calls f on every slot below the count in order, holes (null) included. */
void vext_iterer(vext self, void (*f)(void*));

void vext_definir_liberation(vext self, void (*liberation)(void*)); /* null: keep elements */
void vext_definir_affichage(vext self, void (*affichage)(void*));   /* null: print "[...] " */
/* Prints "[ ", each element, then "] "; elements default to "<address> ". No newline. */
void vext_afficher(vext self);

#ifdef __cplusplus
}
#endif

#endif
