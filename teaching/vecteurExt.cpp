#include "vecteurExt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void terminer(const char* message) {
    fputs(message, stderr);
    exit(1);
}

}  // namespace

extern "C" {

vext vecteurCreer(void) {
    vext v = static_cast<vext>(malloc(sizeof(vecteurExt)));
    if (v == nullptr) terminer("probleme d'allocation");
    v->contenu = static_cast<void**>(malloc(sizeof(void*)));
    if (v->contenu == nullptr) terminer("probleme d'allocation");
    v->contenu[0] = nullptr;
    v->taillePhysique = 1;
    v->tailleRallongement = 2;
    v->nombreElements = 0;
    v->liberer = free;
    return v;
}

void* vecteurLire(int i, vext v) {
    // Past the count, or where no slot exists, is out of the table.
    if (i < 0 || i > v->nombreElements || i >= v->taillePhysique)
        terminer("indice hors du tableau");
    return v->contenu[i];
}

void vecteurEcrire(int64_t i, vext v, void* x) {
    if (i < 0) terminer("erreur en ecriture\n");
    if (i >= v->taillePhysique) {
        const int64_t maxSlots = static_cast<int64_t>(SIZE_MAX / sizeof(void*) / 2);
        int64_t l = v->taillePhysique;
        while (l <= i) {
            // A table this large cannot be obtained; say so instead of overflowing.
            if (v->tailleRallongement > maxSlots - l) terminer("probleme de reallocation\n");
            l += v->tailleRallongement;
            v->tailleRallongement *= 2;
        }
        printf(" rallongement <%ld> -> <%ld> \n", static_cast<long>(v->taillePhysique),
               static_cast<long>(l));
        void** contenu =
            static_cast<void**>(realloc(v->contenu, sizeof(void*) * static_cast<size_t>(l)));
        if (contenu == nullptr) terminer("probleme de reallocation\n");
        for (int64_t k = v->taillePhysique; k < l; ++k) contenu[k] = nullptr;
        v->contenu = contenu;
        v->taillePhysique = l;
    }
    v->contenu[i] = x;
    if (v->nombreElements < i + 1) v->nombreElements = i + 1;
}

void vecteurAjouter(vext v, void* x) {
    vecteurEcrire(v->nombreElements + 1, v, x);
}

int vecteurNombreElements(vext v) {
    return static_cast<int>(v->nombreElements);
}

void vecteurIterateur(vext v, iterateur f) {
    for (int64_t k = 0; k < v->taillePhysique; ++k) f(v->contenu[k]);
}

void libererV(vext v) {
    if (v == nullptr) return;
    if (v->contenu != nullptr) {
        for (int64_t k = 0; k < v->taillePhysique; ++k) free(v->contenu[k]);
        free(v->contenu);
    }
    free(v);
}

}  // extern "C"
