/* paire: two-field cells of untyped pointers; lists chain pairs through cdr, null-ended.
 * A pair does not own what it points to. Blocks come from memoire. */
#ifndef PAIRE_H
#define PAIRE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct paire_s* paire;

paire paire_creer(void* car, void* cdr);
void paire_liberer(paire p); /* releases the cell only */

void* paire_car(paire p);
void* paire_cdr(paire p);
void paire_modifier_car(paire p, void* car);
void paire_modifier_cdr(paire p, void* cdr);

/* Calls f on the car of every pair of the list starting at p (null: the empty list). */
void paire_iterer(paire p, void (*f)(void*));

#ifdef __cplusplus
}
#endif

#endif
