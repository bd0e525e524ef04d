/* The record behind a vext handle; only the module and its tests look inside. */
#ifndef SDD_VEXT_VEXT_RECORD_H
#define SDD_VEXT_VEXT_RECORD_H

#include <stdint.h>

struct vext_s {
    void** elements;            /* taille slots, null until the first growth */
    uint32_t taille;            /* capacity */
    uint32_t increment;         /* next growth step, doubled at each use */
    uint32_t nombre_d_elements; /* one more than the highest index written */
    void (*liberation)(void*);  /* null: the elements are not released */
    void (*affichage)(void*);   /* null: elements are not shown */
};

#endif
