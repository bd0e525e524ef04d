#include "memoire.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

int niveau = 0;  // blocks obtained minus blocks released while tracing
int trace = 0;

[[noreturn]] void erreur_memoire(const char* operation) {
    // The message is stored in Latin-1: 0xE9 is the é.
    fprintf(stderr, "Erreur %s m\xe9moire\n", operation);
    exit(1);
}

void tracer(const void* bloc) {
    const unsigned long bas =
        static_cast<unsigned long>(reinterpret_cast<uintptr_t>(bloc)) & 0xffffUL;
    printf("[memoire : %d (%04lx)]\n", niveau, bas);
}

}  // namespace

extern "C" {

void memoire_trace(int t) {
    trace = t;
}

void* memoire_allouer(size_t taille) {
    void* bloc = malloc(taille);
    if (bloc == nullptr) erreur_memoire("allocation");
    if (trace) {
        ++niveau;
        tracer(bloc);
    }
    return bloc;
}

void* memoire_reallouer(void* bloc, size_t taille) {
    void* resultat = realloc(bloc, taille);
    // Only a fresh allocation is traced; a resize keeps the level, even when the block moves.
    if (bloc == nullptr && trace) {
        ++niveau;
        tracer(resultat);
    }
    if (taille != 0 && resultat == nullptr) erreur_memoire("reallocation");
    return resultat;
}

void memoire_liberer(void* bloc) {
    if (trace) {
        --niveau;
        tracer(bloc);
    }
    free(bloc);
}

}  // extern "C"
