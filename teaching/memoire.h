/* memoire: the teaching modules' allocator; failure ends the process, an optional trace
 * prints one line per block obtained or released with the running level. */
#ifndef MEMOIRE_H
#define MEMOIRE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Any non-zero value switches the trace on; the level is kept across switches. */
void memoire_trace(int trace);

/* Never returns null: on failure prints "Erreur allocation mémoire" and exits with 1. */
void* memoire_allouer(size_t taille);
/* A null block is a fresh (traced) allocation; a zero size may return null. */
void* memoire_reallouer(void* bloc, size_t taille);
void memoire_liberer(void* bloc); /* null is accepted, and traced */

#ifdef __cplusplus
}
#endif

#endif
