// Assertions guard vext_lire's contract in every build type.
#undef NDEBUG
#include "sdd/vext/vext.h"

#include <cassert>
#include <cstdio>

#include "memoire.h"
#include "sdd/vext/vext_record.h"

namespace {

void L_afficher(void* element) {
    printf("<%p> ", element);
}

// Capacity reached by adding the growing step until index i fits; the step stays doubled.
uint32_t nouvelle_taille(vext self, uint32_t i) {
    uint32_t t = self->taille;
    while (i >= t) {
        t += self->increment;
        self->increment *= 2;
    }
    return t;
}

void rallonger(vext self, uint32_t n) {
    self->elements =
        static_cast<void**>(memoire_reallouer(self->elements, sizeof(void*) * size_t{n}));
    for (uint32_t k = self->taille; k < n; ++k) self->elements[k] = nullptr;
    self->taille = n;
}

}  // namespace

extern "C" {

vext vext_creer(void) {
    vext self = static_cast<vext>(memoire_allouer(sizeof(struct vext_s)));
    self->elements = nullptr;
    self->taille = 0;
    self->increment = 1;
    self->nombre_d_elements = 0;
    self->liberation = nullptr;
    self->affichage = L_afficher;
    return self;
}

void vext_liberer(vext self) {
    if (self->liberation != nullptr) {
        for (uint32_t k = 0; k < self->nombre_d_elements; ++k)
            if (self->elements[k] != nullptr) self->liberation(self->elements[k]);
    }
    memoire_liberer(self->elements);
    memoire_liberer(self);
}

void vext_ecrire(vext self, unsigned int i, void* element) {
    if (i >= self->taille) rallonger(self, nouvelle_taille(self, i));
    self->elements[i] = element;
    if (self->nombre_d_elements < i + 1) self->nombre_d_elements = i + 1;
}

void vext_ajouter(vext self, void* element) {
    vext_ecrire(self, self->nombre_d_elements, element);
}

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wtautological-unsigned-zero-compare"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtype-limits"
#endif
void* vext_lire(vext self, unsigned int i) {
    // The report names the condition as written, the lower bound included.
    assert(i >= 0 && i < self->nombre_d_elements);
    return self->elements[i];
}
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

unsigned int vext_nombre_d_elements(vext self) {
    return self->nombre_d_elements;
}

void vext_iterer(vext self, void (*f)(void*)) {
    const uint32_t n = self->nombre_d_elements;
    void** const elements = self->elements;
    for (uint32_t k = 0; k < n; ++k) f(elements[k]);
}

void vext_definir_liberation(vext self, void (*liberation)(void*)) {
    self->liberation = liberation;
}

void vext_definir_affichage(vext self, void (*affichage)(void*)) {
    self->affichage = affichage;
}

void vext_afficher(vext self) {
    if (self->affichage == nullptr) {
        printf("[...] ");
        return;
    }
    printf("[ ");
    vext_iterer(self, self->affichage);
    printf("] ");
}

}  // extern "C"
